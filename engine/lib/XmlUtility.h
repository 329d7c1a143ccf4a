#pragma once
// Small helpers over pugixml (use <pugixml.hpp> directly for the rest).
#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace engine {

class XmlUtility {
public:
    // Parses `text` into `document`; false with a logged error (and where)
    // when it is not well-formed.
    static bool Parse(std::string_view text, pugi::xml_document& document, unsigned int options = pugi::parse_default);
    // The first element called `name` in document order, at any depth below
    // `from` (`from` itself excluded); empty when there is none.
    static pugi::xml_node FindFirst(const pugi::xml_node& from, std::string_view name);
    // All text and CDATA below the element in document order, untrimmed
    // ("Hello <b>bold</b> end" gives "Hello bold end").
    static std::string InnerText(const pugi::xml_node& element);
};

} // namespace engine
