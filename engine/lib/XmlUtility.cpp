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

namespace {

// The node after `node` in a depth-first walk below `root` (children in
// order: document order); empty at the end. Iterative, so a deeply nested
// file cannot overflow the stack.
pugi::xml_node NextBelow(pugi::xml_node node, const pugi::xml_node& root) {
    if (node.first_child())
        return node.first_child();
    while (node && node != root && !node.next_sibling())
        node = node.parent();
    if (!node || node == root)
        return {};
    return node.next_sibling();
}

} // namespace

pugi::xml_node XmlUtility::FindFirst(const pugi::xml_node& from, std::string_view name) {
    for (pugi::xml_node node = from.first_child(); node; node = NextBelow(node, from))
        if (node.type() == pugi::node_element && name == node.name())
            return node;
    return {};
}

std::string XmlUtility::InnerText(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node node = element.first_child(); node; node = NextBelow(node, element))
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
    return text;
}

} // namespace engine
