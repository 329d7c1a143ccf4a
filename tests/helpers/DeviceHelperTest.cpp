#include "HelpersFixture.h"

#include "helpers/DeviceHelper.h"

#include "engine/input/ScriptedInput.h"

namespace {

using helpers::DeviceHelper;

struct DeviceHelperTest : HelpersFixture {
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    void Screen(int width, int height) {
        input.SetScreenSize(width, height);
        engine.StepFrames(1);
    }
};

TEST_F(DeviceHelperTest, RatioTable) {
    struct Case {
        int width, height;
        bool tall;
        float ratio;
    };
    for (const Case& c :
         {Case{1080, 1920, false, 177.0f / 216.0f}, Case{1125, 2436, true, 1.0f}, Case{1440, 3120, true, 1.0f},
          Case{1080, 2330, false, 215.0f / 216.0f}, Case{1920, 1080, false, 56.0f / 216.0f}, Case{0, 1920, false, 0.0f},
          Case{1080, 0, false, 0.0f}}) {
        DeviceHelper::InitFor(c.width, c.height);
        EXPECT_EQ(DeviceHelper::IsIPhoneX(), c.tall) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(DeviceHelper::GetActualRatioToIPhoneX(), c.ratio) << c.width << "x" << c.height;
    }
}

TEST_F(DeviceHelperTest, MeasuresOnceButNotAnUnsizedScreen) {
    DeviceHelper::InitFor(0, 0);
    EXPECT_FALSE(DeviceHelper::isIPhoneX);
    Screen(1125, 2436); // not remembered as measured: the next question measures
    EXPECT_TRUE(DeviceHelper::IsIPhoneX());
    Screen(1080, 1920);
    EXPECT_TRUE(DeviceHelper::IsIPhoneX()); // measured once per run
}

} // namespace
