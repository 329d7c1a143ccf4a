/*
 * Checks float colors, their HSV conversion and the change to and from byte colors. The largest
 * test compares the byte conversion with a slow reference over level values, rounding ties and
 * their neighbouring floats. Arithmetic on float colors may leave the 0 to 1 range, while
 * conversion to bytes clamps it.
 */
#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using engine::Color;
using engine::Color32;

namespace {

TEST(ColorTest, Presets) {
    EXPECT_TRUE(Color::white() == Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(Color::black() == Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Color::clear() == Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Color::gray() == Color::grey());
    EXPECT_TRUE(Color::yellow() == Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_TRUE(Color::cyan() == Color(0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(Color::magenta() == Color(1.0f, 0.0f, 1.0f));
}

TEST(ColorTest, LerpAndOperators) {
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Lerp clamps the amount, so 3 ends at white. LerpUnclamped below goes on past the end: twice
    // 0.1 is 0.2.
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 3.0f) == Color::white());
    EXPECT_TRUE(Color::LerpUnclamped(Color::clear(), Color(0.1f, 0.1f, 0.1f, 0.1f), 2.0f) ==
                Color(0.2f, 0.2f, 0.2f, 0.2f));
    // Alpha is added like the other channels and nothing is clamped, so 1 + 1 gives 2.
    EXPECT_TRUE(Color::red() + Color::green() == Color(1.0f, 1.0f, 0.0f, 2.0f));
    EXPECT_TRUE(Color::white() * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(Color::white() * Color::red() == Color::red());
    EXPECT_TRUE(Color::white() / 2.0f == Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(ColorTest, HsvRoundTrip) {
    EXPECT_TRUE(Color::HSVToRGB(0.0f, 1.0f, 1.0f) == Color::red());
    EXPECT_TRUE(Color::HSVToRGB(1.0f / 3.0f, 1.0f, 1.0f) == Color::green());
    EXPECT_TRUE(Color::HSVToRGB(2.0f / 3.0f, 1.0f, 1.0f) == Color::blue());
    // With no saturation the hue has no effect and all three channels equal the value.
    EXPECT_TRUE(Color::HSVToRGB(0.5f, 0.0f, 0.25f) == Color(0.25f, 0.25f, 0.25f));
    // The largest channel is blue, then red, then a tie of red and green, then a tie of green and
    // blue, since the conversion to hue depends on which one leads.
    const Color samples[] = {{0.2f, 0.4f, 0.6f}, {0.9f, 0.1f, 0.3f}, {0.5f, 0.5f, 0.1f}, {0.3f, 0.8f, 0.8f}};
    for (const Color& sample : samples) {
        float h = 0.0f, s = 0.0f, v = 0.0f;
        Color::RGBToHSV(sample, h, s, v);
        EXPECT_GE(h, 0.0f);
        EXPECT_LE(h, 1.0f);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, sample.r, 1e-5f);
        EXPECT_NEAR(back.g, sample.g, 1e-5f);
        EXPECT_NEAR(back.b, sample.b, 1e-5f);
    }
}

// The conversion as it was written first, with Mathf::Round (half to even).
std::uint8_t ReferenceByte(float channel) {
    // Clamping comes first because casting a float outside the byte range is undefined.
    return static_cast<std::uint8_t>(engine::Mathf::Round(engine::Mathf::Clamp01(channel) * 255.0f));
}

TEST(ColorTest, Color32FromColorRoundsAsMathfRoundInEveryChannel) {
    // Each level, the half-way points between levels (where the tie rule
    // shows) and the floats either side of both, in every channel.
    std::vector<float> values{-1.0f, -0.0f, 1.5f, 1e30f, -1e30f, 1e-30f};
    int ties = 0;
    // Level 256 and the half step below level 0 lie outside the range on purpose, so clamping is
    // tried close to both ends.
    for (int level = 0; level <= 256; ++level)
        for (float v : {level / 255.0f, (level - 0.5f) / 255.0f}) {
            float up = v, down = v;
            // Starts at the value itself and walks seven floats up and seven down.
            for (int step = 0; step < 8; ++step) {
                values.push_back(up);
                values.push_back(down);
                // Counts the steps where multiplying by 255 lands exactly on a half. Division
                // rounds, so not every half-way value does, and the count shows that enough of
                // them did.
                ties += up * 255.0f == level - 0.5f || down * 255.0f == level - 0.5f;
                up = std::nextafter(up, 2.0f);
                down = std::nextafter(down, -2.0f);
            }
        }
    EXPECT_GT(ties, 100); // the tie rule is exercised
    // The step is a power of two, so the sum stays exact and the loop ends on 1.0 itself.
    for (float x = 0.0f; x <= 1.0f; x += 1.0f / 65536.0f)
        values.push_back(x);
    for (float x : values)
        for (int channel = 0; channel < 4; ++channel) {
            // The other channels keep different values, so a swapped or overwritten channel shows
            // up in the check below.
            Color c(0.25f, 0.5f, 0.75f, 1.0f);
            c[channel] = x;
            const Color32 got(c);
            ASSERT_EQ(got[channel], ReferenceByte(x)) << "channel " << channel << " value " << x;
            for (int other = 0; other < 4; ++other) {
                if (other != channel) {
                    ASSERT_EQ(got[other], ReferenceByte(c[other]));
                }
            }
        }
}

TEST(ColorTest, Color32ConversionsBothWays) {
    Color32 fromColor = Color(1.0f, 0.5f, 0.0f, 2.0f);
    EXPECT_EQ(fromColor.r, 255);
    EXPECT_EQ(fromColor.g, 128); // 127.5 rounds half to even
    EXPECT_EQ(fromColor.b, 0);
    EXPECT_EQ(fromColor.a, 255); // clamped
    Color back = Color32(255, 0, 51, 255);
    // Bytes divide by 255, so 51 becomes 0.2.
    EXPECT_TRUE(back == Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_TRUE(Color32(Color::white()) == Color32(255, 255, 255, 255));
    // Halfway to 255 is 127.5, and Lerp between bytes drops the fraction to give 127. The
    // conversion from Color rounds the same 127.5 to 128, so the two can't be swapped freely.
    EXPECT_TRUE(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f) == Color32(100, 50, 25, 127));
}

} // namespace
