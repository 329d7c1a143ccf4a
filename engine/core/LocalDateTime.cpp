/*
 * Converts between UTC ticks with an offset and ISO 8601 text, using its own calendar arithmetic;
 * the system's time zone data is asked only for the local offset. Formatting adds the offset to
 * the ticks and splits the result into date and time, while parsing builds the local time and
 * subtracts the offset. Both count days from 1970-01-01, and earlier moments are negative.
 */
#include "engine/core/LocalDateTime.h"

#include "engine/core/Time.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 first makes the division round down for
    // negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0; five months from March span 153 days. 1 August gives
    // (153 * 5 + 2) / 5 = 153.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 1970-01-01 the era is 4 and
    // doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, through the same March-based eras.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, the final
    // term makes the difference: 145999 / 365 is 399, while 146000 / 365 would be 400, a year too
    // far.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// Rounds toward minus infinity, where plain division rounds toward zero: -7 by 2 gives -4, not -3.
// This keeps the remainders in ToIso8601 from going negative before 1970.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads exactly `count` decimal digits, with no sign or spaces. `value` is meaningful only when
// the result is true.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

int LocalDateTime::LocalOffsetMinutes(double utcSeconds) {
    // Floor, not a bare cast, so that a fractional time before 1970 falls in the second that
    // contains it.
    const std::time_t t = static_cast<std::time_t>(std::floor(utcSeconds));
    std::tm local{};
    if (!localtime_r(&t, &local))
        return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

LocalDateTime LocalDateTime::FromUtcSeconds(double utcSeconds, int offsetMinutes) {
    LocalDateTime moment;
    moment.utcTicks = static_cast<std::int64_t>(std::llround(utcSeconds * static_cast<double>(TICKS_PER_SECOND)));
    moment.offsetMinutes = offsetMinutes;
    return moment;
}

LocalDateTime LocalDateTime::Now() {
    // The clock is read once, so the offset belongs to the very moment stored.
    const double now = Time::WallClock();
    return FromUtcSeconds(now, LocalOffsetMinutes(now));
}

std::string LocalDateTime::ToIso8601() const {
    const std::int64_t localTicks = utcTicks + static_cast<std::int64_t>(offsetMinutes) * 60 * TICKS_PER_SECOND;
    // One tick before 1970 at offset 0 gives second -1 and fraction 9999999, then day -1 and
    // second 86399: 1969-12-31T23:59:59.9999999.
    const std::int64_t seconds = FloorDiv(localTicks, TICKS_PER_SECOND);
    const std::int64_t fraction = localTicks - seconds * TICKS_PER_SECOND;
    const std::int64_t days = FloorDiv(seconds, SECONDS_PER_DAY);
    const std::int64_t secondOfDay = seconds - days * SECONDS_PER_DAY;
    std::int64_t year = 0;
    unsigned month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    // The sign is printed separately, so the parts must come from the absolute value: -90 prints
    // as -01:30.
    const int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02d:%02d:%02d.%07lld%c%02d:%02d",
                  static_cast<long long>(year), month, day, static_cast<int>(secondOfDay / 3600),
                  static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60),
                  static_cast<long long>(fraction), offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return buffer;
}

std::optional<LocalDateTime> LocalDateTime::ParseIso8601(std::string_view text) {
    int year, month, day, hour, minute, second;
    // The length test must come before the direct indexing; 19 characters reach the end of the
    // seconds.
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || (text[10] != 'T' && text[10] != ' ') ||
        !Digits(text, 11, 2, hour) || text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' ||
        !Digits(text, 17, 2, second))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int count = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Digits after the seventh are read but dropped, not rounded.
            if (count < 7) {
                fraction = fraction * 10 + (text[at] - '0');
                ++count;
            }
            ++at;
        }
        if (count == 0)
            return std::nullopt;
        // Pads to whole ticks: ".5" becomes 5000000.
        for (; count < 7; ++count)
            fraction *= 10;
    }
    int offset = 0;
    if (at < text.size()) {
        if (text[at] == 'Z' && at + 1 == text.size()) {
            // The offset must end the text, so anything after it fails the parse.
            offset = 0;
        } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
            int oh, om;
            if (!Digits(text, at + 1, 2, oh) || !Digits(text, at + 4, 2, om) || oh > 14 || om > 59)
                return std::nullopt;
            offset = (oh * 60 + om) * (text[at] == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t localSeconds = days * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second;
    LocalDateTime moment;
    // Local time minus offset is UTC: 10:20:30+02:00 is stored as 08:20:30 UTC.
    moment.utcTicks = (localSeconds - static_cast<std::int64_t>(offset) * 60) * TICKS_PER_SECOND + fraction;
    moment.offsetMinutes = offset;
    return moment;
}

} // namespace engine
