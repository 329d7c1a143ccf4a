/*
 * Escapes text byte by byte for a log line, after cutting it to a limit counted in input bytes.
 * The result can be longer than the limit, because an escape takes two or four characters and a
 * cut adds three dots.
 */
#include "engine/core/LogText.h"

namespace engine {

std::string EscapeForLog(std::string_view text, std::size_t maxBytes) {
    const bool cut = text.size() > maxBytes;
    if (cut)
        text = text.substr(0, maxBytes);
    std::string out;
    out.reserve(text.size() + 3);
    static const char HEX[] = "0123456789abcdef";
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the control test
        // below. As unsigned they are copied as they are, which keeps UTF-8 text readable.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\x";
                // High half first, then low: 0x1b is written as \x1b.
                out += HEX[c >> 4];
                out += HEX[c & 0xf];
            } else {
                out += ch;
            }
        }
    }
    if (cut)
        out += "...";
    return out;
}

} // namespace engine
