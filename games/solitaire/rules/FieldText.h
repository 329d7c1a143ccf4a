#pragma once
// The stored strings' small grammar: fields split at one character, and
// strict decimal numbers (digits only, a leading '-' where allowed, at most
// nine digits).
#include <string>
#include <vector>

namespace solitaire {

class FieldText {
public:
    static std::vector<std::string> Split(const std::string& text, char separator);
    static bool Number(const std::string& text, int& out, bool allowSign = false);
};

} // namespace solitaire
