#pragma once
// Composite number formats: Format("{0} {1:00}:{2:00}", name, minutes,
// seconds). A placeholder is {index} or {index:format}; the formats are digit
// patterns ("00" pads to two digits, "0.0" gives one decimal, '#' is an
// optional digit) and the standard "D<n>" (padded integer) and "F<n>"
// (fixed decimals). Halves round away from zero. "{{" and "}}" are braces.
// A placeholder without an argument stays as written and is logged.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class TextFormat {
public:
    using Argument = std::variant<long long, double, float, std::string>;

    template <class... Args> static std::string Format(std::string_view pattern, const Args&... args) {
        std::vector<Argument> list;
        list.reserve(sizeof...(Args));
        (list.push_back(ToArgument(args)), ...);
        return FormatList(pattern, list);
    }
    static std::string FormatList(std::string_view pattern, const std::vector<Argument>& args);
    // One argument with a format ("00", "0.0", "D2", "F1"; empty: plain).
    static std::string FormatValue(const Argument& value, std::string_view format);

    // Thousands with one decimal and "K": 12345 -> "12.3K", 10050 -> "10.1K".
    static std::string Thousands(long long value);

private:
    template <class T> static Argument ToArgument(const T& value) {
        if constexpr (std::is_same_v<T, float>)
            return value;
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(value);
        else if constexpr (std::is_integral_v<T>)
            return static_cast<long long>(value);
        else
            return std::string(value);
    }
};

} // namespace engine
