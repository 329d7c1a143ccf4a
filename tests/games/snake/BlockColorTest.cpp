// Block colours by value, and the HSB conversions they are made with.
#include "games/snake/BlockColorManager.h"
#include "games/snake/HSBColor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::Color;
using Quarnish::BlockColorManager;
using Quarnish::HSBColor;

namespace {

// Each channel is checked by itself with EXPECT, so one failure still reports the other three and
// names the channel.
void ExpectColor(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

// The cases give hue in degrees, while HSBColor takes a fraction of a turn, hence the division by
// 360. 90 degrees lies half way from yellow to green, so red is 0.5. 360 closes the circle on red,
// but 400 (1.11 turns) is out of range and gives opaque black instead of wrapping to 40.
TEST(HSBColorTest, ToColorByHue) {
    const std::pair<float, Color> cases[] = {
        {0.0f, Color(1, 0, 0, 1)},   {60.0f, Color(1, 1, 0, 1)},  {90.0f, Color(0.5f, 1, 0, 1)},
        {120.0f, Color(0, 1, 0, 1)}, {180.0f, Color(0, 1, 1, 1)}, {240.0f, Color(0, 0, 1, 1)},
        {300.0f, Color(1, 0, 1, 1)}, {360.0f, Color(1, 0, 0, 1)}, {400.0f, Color(0, 0, 0, 1)},
    };
    for (const auto& [hue, want] : cases) {
        SCOPED_TRACE(hue);
        ExpectColor(HSBColor(hue / 360.0f, 1.0f, 1.0f).ToColor(), want);
    }
    // With no saturation the hue 0.3 drops out: all three channels equal the brightness 0.4, and
    // alpha passes through.
    ExpectColor(HSBColor(0.3f, 0.0f, 0.4f, 0.5f).ToColor(), Color(0.4f, 0.4f, 0.4f, 0.5f)); // grey
}

TEST(HSBColorTest, FromColorRoundTripsAndLerpTakesTheShortWay) {
    // Grey and black have no hue of their own, so these two show that whatever hue FromColor picks
    // for them does no harm on the way back.
    for (const Color& c : {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(0.5f, 0.5f, 0.5f, 1),
                           Color(0, 0, 0, 0.3f), Color(0.2f, 0.7f, 0.9f, 1)}) {
        ExpectColor(HSBColor::FromColor(c).ToColor(), c);
    }
    EXPECT_NEAR(HSBColor::FromColor(Color(0, 0, 1, 1)).h, 240.0f / 360.0f, 1e-5f);
    // From 350 to 10 degrees the short way is 20 degrees through red. A plain average would give
    // 180, which is cyan. The result must also be wrapped to 0, as a hue of 1 would fail the
    // check.
    HSBColor mid = HSBColor::Lerp(HSBColor(350.0f / 360.0f, 1, 1), HSBColor(10.0f / 360.0f, 1, 1), 0.5f);
    EXPECT_NEAR(mid.h, 0.0f, 1e-5f);
    // The hue of black means nothing, so the other end's 0.5 is taken whole instead of the average
    // 0.25. Brightness is still blended, from 0 and 1 to 0.5.
    HSBColor fromBlack = HSBColor::Lerp(HSBColor(0, 0, 0), HSBColor(0.5f, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(fromBlack.h, 0.5f);
    EXPECT_FLOAT_EQ(fromBlack.b, 0.5f);
    EXPECT_EQ(HSBColor(0.5f, 0.25f, 1.0f).ToString(), "H:0.5 S:0.25 B:1");
}

struct BlockColorManagerTest : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    // The pointer is filled in by the scene builder, so LoadSceneNow has to run the builder before
    // Make returns.
    BlockColorManager* Make(int begin, int end) {
        BlockColorManager* manager = nullptr;
        engine.RegisterScene("colours", [&] {
            engine::GameObject* object = engine::GameObject::Create("Colours");
            manager = object->AddComponent<BlockColorManager>();
            manager->blockValueBegin = begin;
            manager->blockValueEnd = end;
        });
        engine::LogSettings::SetForced(true);
        engine.LoadSceneNow("colours");
        return manager;
    }
};

TEST_F(BlockColorManagerTest, ValuesFromRedToCyan) {
    BlockColorManager* colours = Make(1, 50);
    const float sb = 210.0f / 255.0f;
    // In HSB the strongest channel equals the brightness, 0.8235, and the weakest is brightness x
    // (1 - saturation), about 0.1453.
    const float low = sb * (1.0f - sb); // saturation is 210/255 as well
    const Color red(sb, low, low, 1.0f);
    const Color cyan(low, sb, sb, 1.0f);
    // Values outside 1 to 50 take the colour of the nearer end.
    ExpectColor(colours->GetBlockColor(0), red);
    ExpectColor(colours->GetBlockColor(1), red);
    ExpectColor(colours->GetBlockColor(50), cyan);
    ExpectColor(colours->GetBlockColor(99), cyan);
    // Not an integer ramp: 25 lies half way, past yellow into green.
    const Color mid = colours->GetBlockColor(25);
    EXPECT_GT(mid.g, mid.r);
    EXPECT_GT(mid.r, 0.0f);
    // On a straight ramp over 180 degrees, 2 stands at 1/49 (3.7 degrees) and 3 at 2/49 (7.3
    // degrees). Integer division would give both the same red.
    EXPECT_LT(colours->GetBlockColor(2).g, colours->GetBlockColor(3).g);
}

// With both ends at 7 the ramp has no length to divide by, so the pair is replaced as a whole by 1
// and 50.
TEST_F(BlockColorManagerTest, EqualRampEndsAreRefused) {
    BlockColorManager* colours = Make(7, 7);
    EXPECT_EQ(colours->BlockValueBegin(), 1);
    EXPECT_EQ(colours->BlockValueEnd(), 50);
    EXPECT_EQ(log.Lines().size(), 1u);
}

} // namespace
