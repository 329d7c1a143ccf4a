/*
 * Checks LocalDateTime, which holds UTC ticks of 100 ns since 1970 and an offset in minutes. The
 * offset shifts the printed clock time but not the ticks.
 */
#include "engine/core/LocalDateTime.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

using engine::LocalDateTime;

// Each case is printed and parsed back. With offset -330, 08:20 UTC prints as 02:50. Tick -1 must
// round down into 1969, where plain integer division would give 0 seconds.
TEST(LocalDateTimeTest, TextHasSevenFractionalDigitsAndTheOffset) {
    struct Case {
        std::int64_t ticks;
        int offset;
        const char* text;
    };
    // 2019-08-01T08:20:30.1234567Z
    const std::int64_t moment = 15646476301234567LL;
    for (Case c :
         {Case{moment, 120, "2019-08-01T10:20:30.1234567+02:00"},
          Case{moment, -330, "2019-08-01T02:50:30.1234567-05:30"}, Case{moment, 0, "2019-08-01T08:20:30.1234567+00:00"},
          Case{0, 60, "1970-01-01T01:00:00.0000000+01:00"},
          Case{9517824005000000LL, 0, "2000-02-29T00:00:00.5000000+00:00"},
          Case{-1, 0, "1969-12-31T23:59:59.9999999+00:00"}}) {
        const LocalDateTime value{c.ticks, c.offset};
        EXPECT_EQ(value.ToIso8601(), c.text);
        EXPECT_EQ(LocalDateTime::ParseIso8601(c.text), value) << c.text;
    }
}

// A short fraction is padded on the right, so .12 means 1200000 ticks, not 12.
TEST(LocalDateTimeTest, ParsingTakesShortFractionsAndZAndRefusesOtherText) {
    EXPECT_EQ(LocalDateTime::ParseIso8601("2019-08-01T08:20:30Z")->ToIso8601(), "2019-08-01T08:20:30.0000000+00:00");
    EXPECT_EQ(LocalDateTime::ParseIso8601("2019-08-01T08:20:30.12+01:00")->ToIso8601(),
              "2019-08-01T08:20:30.1200000+01:00");
    for (const char* bad :
         {"", "2019-08-01", "2019-13-01T00:00:00", "2019-08-01T24:00:00", "2019-08-01T08:20:30.+01:00",
          "2019-08-01T08:20:30+0100", "2019-08-01T08:20:30 junk", "yesterday"})
        EXPECT_FALSE(LocalDateTime::ParseIso8601(bad).has_value()) << bad;
}

TEST(LocalDateTimeTest, NowFollowsTheEngineWallClock) {
    engine::Engine engine;
    engine.SetWallClock([] { return 1564647630.5; });
    const LocalDateTime now = LocalDateTime::Now();
    EXPECT_EQ(now.utcTicks, 15646476305000000LL);
    // The offset depends on the time zone of the machine, so it is compared with the lookup for
    // the same moment instead of a fixed number.
    EXPECT_EQ(now.offsetMinutes, LocalDateTime::LocalOffsetMinutes(1564647630.5));
}

} // namespace
