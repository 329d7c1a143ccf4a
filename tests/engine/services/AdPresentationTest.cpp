/*
 * Moves single ad countdowns on by hand, with no engine. Tick takes elapsed seconds and returns
 * true for the call that reaches the end, while RunToEnd jumps there. Status text, whole number
 * and reward flag are read in between.
 */
#include "engine/services/AdPresentation.h"

#include <gtest/gtest.h>

using engine::AdFormat;
using engine::AdPresentation;

namespace {

TEST(AdPresentationTest, CountdownEndsOnceAndOnlyRewardedEarns) {
    struct Case {
        AdFormat format;
        const char* statusAtStart;
        const char* statusAtEnd;
        bool earns;
    };
    const Case cases[] = {
        {AdFormat::Rewarded, "Reward in 5", "Reward earned", true},
        {AdFormat::Interstitial, "5", "", false},
    };
    for (const Case& c : cases) {
        AdPresentation ad(c.format, "unit");
        EXPECT_EQ(ad.StatusText(), c.statusAtStart);
        EXPECT_FALSE(ad.Tick(0.5f));
        EXPECT_EQ(ad.CountdownNumber(), 5); // 4.5 s left shows 5
        EXPECT_FALSE(ad.Tick(1.0f));
        EXPECT_EQ(ad.CountdownNumber(), 4);
        EXPECT_FALSE(ad.rewardEarned());
        EXPECT_TRUE(ad.Tick(3.5f)); // exactly at the end
        EXPECT_TRUE(ad.finished());
        // The end is told once: after the true above, both ways of moving on return false, so a
        // caller acting on true acts a single time.
        EXPECT_FALSE(ad.Tick(1.0f));
        EXPECT_FALSE(ad.RunToEnd());
        EXPECT_EQ(ad.CountdownNumber(), 0);
        EXPECT_EQ(ad.rewardEarned(), c.earns);
        EXPECT_EQ(ad.StatusText(), c.statusAtEnd);
    }
}

TEST(AdPresentationTest, RunToEndSkipsTheRest) {
    AdPresentation ad(AdFormat::Rewarded, "unit");
    ad.Tick(1.0f);
    EXPECT_TRUE(ad.RunToEnd());
    EXPECT_TRUE(ad.rewardEarned());
    EXPECT_FLOAT_EQ(ad.secondsLeft(), 0.0f);
}

} // namespace
