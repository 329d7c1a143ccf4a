/*
 * Converts between time points and fixed text on the way to and from the store. Store writes what
 * ToText makes, Read hands the stored text to Parse, and a failed Parse falls back to the default.
 */
#include "games/maze_paint/store/StoredDateTimeValue.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace maze_paint {

std::string StoredDateTimeValue::ToText(TimePoint time) {
    using namespace std::chrono;
    // Rounding down rather than toward zero keeps the clock part positive before 1970: 1.5 seconds
    // before the epoch becomes 1969-12-31 23:59:58.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto days = floor<std::chrono::days>(seconds);
    const year_month_day date{days};
    const hh_mm_ss<std::chrono::seconds> clock{seconds - days};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return text;
}

std::optional<StoredDateTimeValue::TimePoint> StoredDateTimeValue::Parse(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char end = 0;
    // The seventh conversion catches trailing characters: "2024-01-05 10:20:30x" yields 7 and is
    // refused, and a text without seconds yields 5.
    if (std::sscanf(text.c_str(), "%d-%u-%u %u:%u:%u%c", &y, &mo, &d, &h, &mi, &s, &end) != 6)
        return std::nullopt;
    const year_month_day date{year{y}, month{mo}, day{d}};
    if (!date.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

void StoredDateTimeValue::Store(const std::string& key, const TimePoint& newVal) {
    _dataStorage->SetValue(key, ToText(newVal));
}

StoredDateTimeValue::TimePoint StoredDateTimeValue::Read(const std::string& key, const TimePoint& defaultValue) {
    // A missing key gives back the default's own text, so the default returns cut to whole
    // seconds; the fallback below returns it uncut.
    const std::string text = _dataStorage->GetValue(key, ToText(defaultValue));
    if (std::optional<TimePoint> time = Parse(text))
        return *time;
    engine::LogWarning(engine::Str("Stored date '", key, "' is not a date (", text, "); using the default"));
    return defaultValue;
}

} // namespace maze_paint
