#pragma once
// A moment with the local UTC offset in force at it, as records store dates:
// ISO 8601 text with seven fractional digits of the second and the offset,
// 2019-08-01T10:20:30.1234567+02:00.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime {
    // 100-nanosecond ticks since 1970-01-01T00:00:00 UTC.
    std::int64_t utcTicks = 0;
    // The local offset from UTC, in minutes (east positive).
    int offsetMinutes = 0;

    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    // The engine's wall clock (Time::WallClock) in the machine's time zone.
    static LocalDateTime Now();
    // The local offset of the machine's time zone at that moment.
    static int LocalOffsetMinutes(double utcSeconds);
    static LocalDateTime FromUtcSeconds(double utcSeconds, int offsetMinutes);

    std::string ToIso8601() const;
    // Accepts a date, a time with up to seven fractional digits, and an
    // offset ±hh:mm or Z (none: UTC). Nothing for any other text.
    static std::optional<LocalDateTime> ParseIso8601(std::string_view text);

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

} // namespace engine
