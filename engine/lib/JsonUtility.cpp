/*
 * Turns JSON text into a document, or into nothing when there is none to use.
 */
#include "engine/lib/JsonUtility.h"

namespace engine {

std::optional<nlohmann::ordered_json> JsonUtility::Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return std::nullopt;
    // With the last argument false, broken text yields a discarded value instead of an exception.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        LogWarning(Str("JsonUtility: not valid JSON (", text.size(), " characters)"));
        return std::nullopt;
    }
    if (document.is_null())
        return std::nullopt;
    return document;
}

} // namespace engine
