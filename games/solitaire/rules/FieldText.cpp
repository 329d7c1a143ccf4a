/*
 * Splits stored text into fields and parses strict integers, refusing malformed input instead of
 * reading part of it.
 */
#include "games/solitaire/rules/FieldText.h"

#include <charconv>

namespace solitaire {

std::vector<std::string> FieldText::Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // Keeps the last field even when empty: "a,,b" gives three parts and empty text gives one.
    parts.push_back(current);
    return parts;
}

bool FieldText::Number(const std::string& text, int& out, bool allowSign) {
    std::size_t start = allowSign && !text.empty() && text[0] == '-' ? 1 : 0;
    // Refuses a lone "-". Nine digits reach at most 999999999, which fits a 32-bit int.
    if (text.size() <= start || text.size() - start > 9)
        return false;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace solitaire
