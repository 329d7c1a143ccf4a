#include "engine/lib/XmlUtility.h"

#include "engine/core/Log.h"

namespace engine {

bool XmlUtility::Parse(std::string_view text, pugi::xml_document& document, unsigned int options) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options);
    if (result)
        return true;
    LogError(Str("XML: ", result.description(), " at offset ", result.offset));
    document.reset();
    return false;
}

pugi::xml_node XmlUtility::FindFirst(const pugi::xml_node& from, std::string_view name) {
    // Depth first, children in order: document order. Iterative, so a deeply
    // nested file cannot overflow the stack.
    pugi::xml_node node = from.first_child();
    while (node) {
        if (node.type() == pugi::node_element && name == node.name())
            return node;
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != from && !node.next_sibling())
            node = node.parent();
        if (!node || node == from)
            break;
        node = node.next_sibling();
    }
    return {};
}

std::string XmlUtility::InnerText(const pugi::xml_node& element) {
    return element.text().get();
}

} // namespace engine
