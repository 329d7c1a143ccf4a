#pragma once
// Upper and lower case of UTF-8 text by the invariant rules (no locale):
// Latin (with its extensions), Greek, Cyrillic, Armenian and the full-width
// forms. Characters without a single-character case partner (such as "ß")
// are kept; bytes that are not valid UTF-8 are copied unchanged.
#include <string>
#include <string_view>

namespace engine {

class TextCase {
public:
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
};

} // namespace engine
