/*
 * Turns values into text by composite patterns. FormatList walks the pattern, copies ordinary
 * characters and hands each placeholder's argument to FormatValue, which rounds the magnitude with
 * Fixed, pads it with PadInteger and adds the sign last through Signed. Strings, empty formats and
 * unknown formats come out through Plain. Thousands stands apart and works in integers alone.
 */
#include "engine/core/TextFormat.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

std::string Plain(const TextFormat::Argument& value) {
    char buffer[64];
    if (const auto* i = std::get_if<long long>(&value))
        return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    // Shortest text that reads back as the same number.
    std::to_chars_result r = std::holds_alternative<float>(value)
                                 ? std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value))
                                 : std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
    return std::string(buffer, r.ptr);
}

double AsNumber(const TextFormat::Argument& value, bool& ok) {
    ok = true;
    if (const auto* i = std::get_if<long long>(&value))
        return static_cast<double>(*i);
    if (const auto* f = std::get_if<float>(&value))
        return *f;
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    ok = false;
    return 0.0;
}

// |value| rounded half away from zero to `decimals` places, as digits.
std::string Fixed(double magnitude, int decimals) {
    // Rounding happens before to_chars, which would settle exact ties towards the even digit: 2.5
    // with no decimals would give 2, whereas std::round gives 3.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(magnitude * scale) / scale;
    char buffer[400];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    return std::string(buffer, r.ptr);
}

// For one decimal, -0.04 arrives as "0.0" and loses its sign, while -0.06 arrives as "0.1" and
// becomes "-0.1".
std::string Signed(bool negative, std::string digits) {
    // No "-0" when the rounded value is zero.
    if (negative && digits.find_first_not_of("0.") != std::string::npos)
        return "-" + digits;
    return digits;
}

// Only digits before the point count towards the minimum: "5.25" with a minimum of 2 becomes
// "05.25".
std::string PadInteger(std::string digits, std::size_t minimum) {
    const std::size_t point = digits.find('.');
    const std::size_t integerDigits = point == std::string::npos ? digits.size() : point;
    if (integerDigits < minimum)
        digits.insert(0, minimum - integerDigits, '0');
    return digits;
}

} // namespace

std::string TextFormat::FormatValue(const Argument& value, std::string_view format) {
    if (format.empty())
        return Plain(value);
    bool numeric = false;
    const double number = AsNumber(value, numeric);
    if (!numeric)
        return Plain(value);
    const bool negative = number < 0.0;
    const double magnitude = std::fabs(number);
    // Clearing this bit turns an ASCII lower-case letter into its capital, so "d2" and "D2" are
    // alike.
    const char kind = static_cast<char>(format[0] & ~0x20);
    // One letter and at most two digits, which keeps the parsed number at 99 or below.
    if ((kind == 'D' || kind == 'F') && format.size() <= 3 &&
        format.substr(1).find_first_not_of("0123456789") == std::string_view::npos) {
        // A bare "F" means two decimals, a bare "D" no minimum width.
        const int n = format.size() > 1 ? std::atoi(std::string(format.substr(1)).c_str()) : (kind == 'F' ? 2 : 0);
        if (kind == 'D')
            return std::holds_alternative<long long>(value) ? Signed(negative, PadInteger(Fixed(magnitude, 0), n))
                                                            : Plain(value);
        return Signed(negative, Fixed(magnitude, n));
    }
    if (format.find_first_not_of("0#.") == std::string_view::npos) {
        const std::size_t point = format.find('.');
        const std::string_view integerPart = format.substr(0, point);
        const std::string_view decimalPart =
            point == std::string_view::npos ? std::string_view{} : format.substr(point + 1);
        // Digits are required from the first '0' to the end of the integer part: "#00" gives 3 - 1
        // = 2, while "#" or an empty part gives 0.
        const std::size_t required = integerPart.find_first_not_of('#') == std::string_view::npos
                                         ? 0
                                         : integerPart.size() - integerPart.find('0');
        const int decimals = static_cast<int>(decimalPart.size());
        std::string digits = Fixed(magnitude, decimals);
        // Optional decimals ('#') drop their trailing zeros.
        std::size_t requiredDecimals = decimalPart.find('#');
        // Decimals before the first '#' are required: 1 for "0.0#", 0 for "0.##".
        if (requiredDecimals == std::string_view::npos)
            requiredDecimals = decimalPart.size();
        if (decimals > 0) {
            std::size_t keep = digits.size();
            const std::size_t dot = digits.find('.');
            // With "0.0#", 2.5 is first "2.50" and is cut to "2.5". With "0.##", 3 goes from
            // "3.00" to "3.", and the bare point is then dropped too.
            while (keep > dot + 1 + requiredDecimals && digits[keep - 1] == '0')
                --keep;
            if (keep == dot + 1)
                keep = dot;
            digits.resize(keep);
        }
        // Without a required integer digit a leading zero disappears: "#.0" shows 0.5 as ".5", and
        // "#" shows 0 as empty text.
        if (required == 0 && digits.rfind("0", 0) == 0 && digits.size() > 1 && digits[1] == '.')
            digits.erase(0, 1);
        else if (required == 0 && digits == "0")
            digits.clear();
        return Signed(negative, PadInteger(digits, required));
    }
    LogWarning(Str("Format: unknown number format '", format, "'"));
    return Plain(value);
}

std::string TextFormat::FormatList(std::string_view pattern, const std::vector<Argument>& args) {
    std::string out;
    out.reserve(pattern.size() + 8 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are checked before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        // An opening brace that is never closed makes the rest of the pattern plain text.
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        // For "{1:00}" this is "1:00", split at the first colon into index 1 and format "00".
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        std::size_t index = 0;
        auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The whole index text has to be an unsigned number, so "{}", "{-1}" and "{0x}" are
        // refused as well as an index past the last argument.
        if (error != std::errc{} || end != indexText.data() + indexText.size() || index >= args.size()) {
            LogError(Str("Format: no argument for {", inside, "} in \"", pattern, "\""));
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out += FormatValue(args[index],
                               colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1));
        }
        // Stands on the closing brace; the loop's increment steps past it.
        i = close;
    }
    return out;
}

std::string TextFormat::Thousands(long long value) {
    // Exact on integers: tenths of a thousand, halves away from zero.
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest long long, whose positive
    // counterpart does not fit the signed type.
    const unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value) : value;
    // Adding 50 rounds to the nearest hundred: 10050 gives 101 and "10.1K", 10049 gives 100 and
    // "10.0K". A value of -49 gives 0 and so carries no sign.
    const unsigned long long tenths = (magnitude + 50) / 100;
    std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "K";
    return negative && tenths > 0 ? "-" + text : text;
}

} // namespace engine
