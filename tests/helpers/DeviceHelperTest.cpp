/*
 * Checks how the screen's shape is classed as tall or normal, and how components choose between
 * two variants by that class. The helper keeps its measurement in static state that outlives a
 * test, so tests set it through InitFor before they rely on it. The components read the result
 * when they start, which is why the class must be settled before the first frame.
 */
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

// The ratio is height / width x 100, cut to a whole number and divided by 216. 1080 x 1920 gives
// 177.7, so 177 / 216, and 1080 x 2330 gives 215, just short of tall. A width or height of 0 gives
// ratio 0 instead of a division by zero.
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
    // A size of 0 does not count as measured, which also clears what an earlier test left behind.
    DeviceHelper::InitFor(0, 0);
    EXPECT_FALSE(DeviceHelper::isIPhoneX);
    Screen(1125, 2436); // not remembered as measured: the next question measures
    EXPECT_TRUE(DeviceHelper::IsIPhoneX());
    Screen(1080, 1920);
    EXPECT_TRUE(DeviceHelper::IsIPhoneX()); // measured once per run
}

} // namespace

#include "helpers/ActivateByDevice.h"
#include "helpers/PositionByDevice.h"
#include "helpers/ScaleByDevice.h"
#include "helpers/TranslateByDevice.h"
#include "helpers/UiScalerByDevice.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;

struct VariantsTest : HelpersFixture, ::testing::WithParamInterface<bool> {};

TEST_P(VariantsTest, EachComponentPicksItsVariantAtStart) {
    const bool tall = GetParam();
    // The class is set before any component exists, as each one picks its variant only once.
    DeviceHelper::InitFor(tall ? 1125 : 1080, tall ? 2436 : 1920);
    LoadFirst();
    GameObject* normal = GameObject::Create("Normal");
    GameObject* notch = GameObject::Create("Notch");
    auto* activate = GameObject::Create("Activate")->AddComponent<helpers::ActivateByDevice>();
    activate->normal = {normal};
    activate->iphoneXGO = {notch};

    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    auto* byScaler = canvas->AddComponent<helpers::UiScalerByDevice>();
    byScaler->scaler = scaler;
    byScaler->normalRes = {1080, 1920};
    byScaler->iphoneXRes = {1125, 2436};

    auto* position = GameObject::Create("Placed")->AddComponent<helpers::PositionByDevice>();
    position->normalPosition = {1, 0, 0};
    position->iphoneXPosition = {2, 0, 0};
    auto* scale = GameObject::Create("Scaled")->AddComponent<helpers::ScaleByDevice>();
    scale->iphoneXScale = {0.5f, 0.5f, 0.5f};

    GameObject* label = GameObject::CreateWith<engine::RectTransform>("Label", canvas->transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(label->transform());
    rect->SetAnchoredPosition({10, 20});
    label->AddComponent<helpers::TranslateByDevice>()->iphoneXTranslate = {0, -50};

    // The second frame would show a shift applied per frame: the label must stand at 20 - 50 =
    // -30, not at -80.
    engine.StepFrames(2);
    // Both objects start active, so one of them has to be switched off in either case.
    EXPECT_EQ(normal->activeSelf(), !tall);
    EXPECT_EQ(notch->activeSelf(), tall);
    EXPECT_EQ(scaler->referenceResolution(), tall ? engine::Vector2(1125, 2436) : engine::Vector2(1080, 1920));
    EXPECT_EQ(position->transform()->position().x, tall ? 2.0f : 1.0f);
    EXPECT_EQ(scale->transform()->localScale().x, tall ? 0.5f : 1.0f);
    EXPECT_EQ(rect->anchoredPosition(), tall ? engine::Vector2(10, -30) : engine::Vector2(10, 20)); // once
}

INSTANTIATE_TEST_SUITE_P(Screens, VariantsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tall" : "Normal"; });

} // namespace
