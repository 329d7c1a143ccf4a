/*
 * Checks text formatting from whole composite strings down to single number patterns, and the
 * shortened thousands form. Expected texts are exact, so padding, rounding and sign are all
 * pinned.
 */
#include "engine/core/TextFormat.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TextFormatTest, CompositeFormats) {
    EXPECT_EQ(TextFormat::Format("{0} : {1}", 3, "x"), "3 : x");
    EXPECT_EQ(TextFormat::Format("{0} {1:00}:{2:00}", "Time", 5, 7), "Time 05:07");
    EXPECT_EQ(TextFormat::Format("{0}   {1}:{2:00}", "Best", 12, 45), "Best   12:45");
    EXPECT_EQ(TextFormat::Format("Level {0}", 12), "Level 12");
    EXPECT_EQ(TextFormat::Format("{1}{0}{1}", 'a' - 'a', "-"), "-0-");
    // Doubled braces give literal ones, so the middle {0} is still replaced.
    EXPECT_EQ(TextFormat::Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(TextFormat::Format("{0:00}", 123), "123");
    EXPECT_EQ(TextFormat::Format("{0:00}", -5), "-05");
    EXPECT_EQ(TextFormat::Format("{0}", 1.5f), "1.5");
    EXPECT_EQ(TextFormat::Format("{0}", 2.0), "2");
}

TEST(TextFormatTest, NumberPatternsRoundHalvesAwayFromZero) {
    struct Case {
        TextFormat::Argument value;
        const char* format;
        const char* text;
    };
    // 2.5 and 0.25 are exact in binary, so they are true halves; rounding to even would give 02
    // and 0.2. A negative that rounds to zero loses its sign, as -0.04 shows.
    const Case cases[] = {
        {2.5, "00", "03"},  {-2.5, "0", "-3"},      {0.25, "0.0", "0.3"},  {12.345, "0.00", "12.35"},
        {7LL, "D3", "007"}, {3.14159, "F1", "3.1"}, {-0.04, "0.0", "0.0"}, {1.5, "#.##", "1.5"},
        {0.5, "#.#", ".5"}, {9.96, "F1", "10.0"},   {59.6f, "00", "60"},   {4LL, "F2", "4.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::FormatValue(c.value, c.format), c.text) << c.format;
}

TEST(TextFormatTest, MissingArgumentStaysAndIsLogged) {
    LogCapture capture;
    EXPECT_EQ(TextFormat::Format("{0} and {1}", 1), "1 and {1}");
    EXPECT_TRUE(capture.Contains("no argument for {1}"));
}

TEST(TextFormatTest, ThousandsWithOneDecimal) {
    struct Case {
        long long value;
        const char* text;
    };
    // Halves round away from zero here too: 10050 is 10.05 and gives 10.1, while 10049 gives 10.0.
    // There is no larger unit, so 999999 stays in K.
    const Case cases[] = {{10001, "10.0K"},    {12345, "12.3K"}, {10050, "10.1K"}, {10049, "10.0K"},
                          {999999, "1000.0K"}, {1250, "1.3K"},   {-1250, "-1.3K"}, {0, "0.0K"}};
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::Thousands(c.value), c.text) << c.value;
}
