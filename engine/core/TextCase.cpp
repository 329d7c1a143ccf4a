/*
 * Maps letters between upper and lower case by tables and rewrites UTF-8 text with the result.
 * ASCII is handled by plain arithmetic; other characters go through the one-way exceptions first
 * and then through PairOf, which tries alternating ranges, shifted blocks and single pairs.
 * Convert decodes, maps and encodes one character at a time, so the output can differ from the
 * input in byte length.
 */
#include "engine/core/TextCase.h"

#include <iterator>
#include <utility>

namespace engine {
namespace {

// Ranges where upper and lower forms alternate: even (or odd) upper, next lower.
struct PairRange {
    char32_t first;
    char32_t last;
};
constexpr PairRange EVEN_UPPER_PAIRS[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x014A, 0x0177}, {0x0182, 0x0185}, {0x01A0, 0x01A5}, {0x01DE, 0x01EF},
    {0x01F8, 0x021F}, {0x0222, 0x0233}, {0x0246, 0x024F}, {0x0370, 0x0373}, {0x03D8, 0x03EF}, {0x0460, 0x0481},
    {0x048A, 0x04BF}, {0x04D0, 0x052F}, {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
};
constexpr PairRange ODD_UPPER_PAIRS[] = {
    {0x0139, 0x0148},
    {0x0179, 0x017E},
    {0x01CD, 0x01DC},
    {0x04C1, 0x04CE},
};
// Blocks where the lower form sits at a fixed distance above the upper one.
struct ShiftRange {
    // Both bounds are inclusive and describe the upper forms; the lower block is the same range
    // plus shift. For example 0x0410 to 0x042F with shift 0x20 pairs with 0x0430 to 0x044F.
    char32_t firstUpper;
    char32_t lastUpper;
    char32_t shift;
};
// The gaps are deliberate boundaries: 0x00D7 and 0x00F7 are the multiplication and division signs,
// not a case pair, and an entry covering 0x03A2 would claim the final sigma 0x03C2 as its lower
// form.
constexpr ShiftRange SHIFTS[] = {
    {0x0041, 0x005A, 0x20}, {0x00C0, 0x00D6, 0x20}, {0x00D8, 0x00DE, 0x20}, {0x0391, 0x03A1, 0x20},
    {0x03A3, 0x03AB, 0x20}, {0x0388, 0x038A, 0x25}, {0x038E, 0x038F, 0x3F}, {0x0410, 0x042F, 0x20},
    {0x0400, 0x040F, 0x50}, {0x0531, 0x0556, 0x30}, {0xFF21, 0xFF3A, 0x20},
};
// Single pairs (upper, lower) outside the patterns above.
constexpr std::pair<char32_t, char32_t> SINGLES[] = {
    {0x0178, 0x00FF}, {0x0386, 0x03AC}, {0x038C, 0x03CC}, {0x04C0, 0x04CF}, {0x0187, 0x0188},
    {0x018B, 0x018C}, {0x0191, 0x0192}, {0x0198, 0x0199}, {0x01A7, 0x01A8}, {0x01AC, 0x01AD},
    {0x01AF, 0x01B0}, {0x01B3, 0x01B4}, {0x01B5, 0x01B6}, {0x01B8, 0x01B9}, {0x01BC, 0x01BD},
    {0x01C4, 0x01C6}, {0x01C7, 0x01C9}, {0x01CA, 0x01CC}, {0x01F1, 0x01F3}, {0x01F4, 0x01F5},
};
// Lower forms that upper-case to a letter whose own lower form is another.
constexpr std::pair<char32_t, char32_t> EXTRA_UPPER[] = {
    {0x0131, 0x0049}, // dotless i -> I
    {0x017F, 0x0053}, // long s -> S
    {0x03C2, 0x03A3}, // final sigma -> Sigma
    {0x00B5, 0x039C}, // micro sign -> Mu
    {0x01C5, 0x01C4}, {0x01C8, 0x01C7}, {0x01CB, 0x01CA}, {0x01F2, 0x01F1},
};
// Title-case letters such as 0x01C5 are neither the upper nor the lower member of their pair, so
// they need an entry here as well as in EXTRA_UPPER.
constexpr std::pair<char32_t, char32_t> EXTRA_LOWER[] = {
    {0x0130, 0x0069}, // I with dot -> i
    {0x01C5, 0x01C6}, {0x01C8, 0x01C9}, {0x01CB, 0x01CC}, {0x01F2, 0x01F3},
};

bool InPairs(const PairRange* ranges, std::size_t count, char32_t c, bool upperIsEven, char32_t& upper) {
    for (std::size_t i = 0; i < count; ++i)
        if (c >= ranges[i].first && c <= ranges[i].last) {
            const bool even = (c % 2) == 0;
            // With upperIsEven true, 0x0101 is odd and gives 0x0100; with it false, 0x013A is even
            // and gives 0x0139.
            upper = (even == upperIsEven) ? c : c - 1;
            // The pair must lie inside the range.
            if (upper < ranges[i].first)
                return false;
            return true;
        }
    return false;
}

// The upper form and whether c is itself that upper form, for paired letters.
bool PairOf(char32_t c, char32_t& upper, char32_t& lower) {
    if (InPairs(EVEN_UPPER_PAIRS, std::size(EVEN_UPPER_PAIRS), c, true, upper) ||
        InPairs(ODD_UPPER_PAIRS, std::size(ODD_UPPER_PAIRS), c, false, upper)) {
        lower = upper + 1;
        return true;
    }
    for (const ShiftRange& r : SHIFTS) {
        if (c >= r.firstUpper && c <= r.lastUpper) {
            upper = c;
            lower = c + r.shift;
            return true;
        }
        if (c >= r.firstUpper + r.shift && c <= r.lastUpper + r.shift) {
            upper = c - r.shift;
            lower = c;
            return true;
        }
    }
    for (const auto& [u, l] : SINGLES)
        if (c == u || c == l) {
            upper = u;
            lower = l;
            return true;
        }
    return false;
}

// Decodes one UTF-8 sequence at `i`; returns false (and leaves `i`) when it is malformed.
bool Decode(std::string_view text, std::size_t& i, char32_t& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Length 0 means a continuation byte or an impossible lead. A sequence cut off by the end of
    // the text is refused here, before its missing bytes would be read.
    if (length == 0 || i + length > text.size())
        return false;
    // Keeps the payload bits of the lead byte; each continuation byte then adds six. For C3 A9
    // that is 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Moves on only after success; on failure Convert still needs the old position to copy the
    // byte found there.
    i += length;
    out = c;
    return true;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <class Map> std::string Convert(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c;
        // Both maps keep ASCII within ASCII, so the result fits one byte and needs no encoding.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out += static_cast<char>(map(static_cast<char32_t>(text[i])));
            ++i;
        } else if (Decode(text, i, c)) {
            Encode(map(c), out);
        } else {
            // Only one byte is copied before decoding is tried again, so a well-formed character
            // right after a broken one is still converted.
            out += text[i++];
        }
    }
    return out;
}

} // namespace

char32_t TextCase::ToUpper(char32_t c) {
    if (c < 0x80)
        return c >= 'a' && c <= 'z' ? c - 0x20 : c;
    // These mappings do not round-trip: 0x03C2 becomes 0x03A3, whose lower form is 0x03C3.
    for (const auto& [from, to] : EXTRA_UPPER)
        if (c == from)
            return to;
    char32_t upper, lower;
    // PairOf sets both outputs only when it returns true, so it must be tested before lower is
    // read. For 0x0451 it gives the upper form 0x0401; a character that is already upper is
    // returned as it is.
    return PairOf(c, upper, lower) && c == lower ? upper : c;
}

char32_t TextCase::ToLower(char32_t c) {
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    for (const auto& [from, to] : EXTRA_LOWER)
        if (c == from)
            return to;
    char32_t upper, lower;
    return PairOf(c, upper, lower) && c == upper ? lower : c;
}

std::string TextCase::ToUpper(std::string_view text) {
    return Convert(text, [](char32_t c) { return ToUpper(c); });
}

std::string TextCase::ToLower(std::string_view text) {
    return Convert(text, [](char32_t c) { return ToLower(c); });
}

} // namespace engine
