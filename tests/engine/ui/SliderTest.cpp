/*
 * Covers a slider's value rules, its change events, the layout of its fill and handle, and pointer
 * control. The fixture builds a 200 wide slider whose listener records each raised value, so the
 * tests can compare both the current value and the history of events. Pointer tests work in screen
 * pixels, where value 0 lies at x 170 and the maximum at x 370.
 */
#include "UiFixture.h"

#include "engine/ui/Slider.h"

#include <vector>

namespace engine::test {
namespace {

class SliderTest : public UiFixture {
protected:
    GameObject* canvas = nullptr;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;

    // A 200-wide slider centred on the screen: x from 170 to 370.
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        GameObject* root = MakeImage("Volume", canvas, {}, {200, 20})->gameObject();
        GameObject* fillArea = MakeRect("Fill Area", root, {}, {200, 20});
        fill = Rt(MakeImage("Fill", fillArea, {}, {0, 0})->gameObject());
        GameObject* handleArea = MakeRect("Handle Area", root, {}, {200, 20});
        handle = Rt(MakeImage("Handle", handleArea, {}, {20, 0})->gameObject());
        slider = root->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
};

TEST_F(SliderTest, ValueIsClampedAndRoundedToWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        // The row that sets 2.5 expects 2, so a half goes to the even number, not up.
        float set, expected;
    } cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1.0f},    {0, 1, false, -2.0f, 0.0f},
        {0, 10, true, 3.4f, 3.0f},   {0, 10, true, 3.6f, 4.0f},    {0, 10, true, 2.5f, 2.0f},
        {0, 10, true, 12.0f, 10.0f}, {-5, 5, false, -7.0f, -5.0f},
    };
    // One slider serves all rows, so the limits and rounding are set again for each before its
    // value is written.
    for (const Case& c : cases) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.expected) << "set " << c.set << " in [" << c.min << ", " << c.max << "]";
    }
}

TEST_F(SliderTest, ChangesAreRaisedOnlyWhenTheValueChanges) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(2.0f);
    slider->SetValue(3.0f); // clamped to 1 again: no change
    slider->SetValueWithoutNotify(0.2f);
    // The repeated 0.5, the clamped 3.0 and the silent 0.2 leave no entry.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(slider->value(), 0.2f);
    // Lowering the maximum under the value pulls the value down, and says so.
    slider->SetMaxValue(0.1f);
    EXPECT_EQ(changes.back(), 0.1f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetMaxValue(4.0f);
    slider->SetValue(1.0f);
    // The value 1 of 4 is 0.25 of the way: the fill spans 0 to 0.25 and both handle anchors sit at
    // 0.25. Quarters are exact in a float, so equality holds.
    EXPECT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_EQ(fill->anchorMin().x, 0.0f);
    EXPECT_EQ(handle->anchorMin().x, 0.25f);
    EXPECT_EQ(handle->anchorMax().x, 0.25f);
    slider->direction = Slider::Direction::RightToLeft;
    slider->SetValue(3.0f);
    // Running from the right, 3 of 4 fills the last three quarters, from 0.25 to 1.
    EXPECT_EQ(fill->anchorMin().x, 0.25f);
    EXPECT_EQ(fill->anchorMax().x, 1.0f);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    input.MouseDown({220, 480}); // a quarter along
    Frames();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // The point 330 is 160 along the 200 wide track, which gives 0.8.
    input.MouseMove({330, 480});
    Frames();
    EXPECT_NEAR(slider->value(), 0.8f, 1e-4f) << "no drag threshold on sliders";
    input.MouseMove({500, 480});
    Frames();
    EXPECT_EQ(slider->value(), 1.0f) << "past the end";
    input.MouseUp({500, 480});
    Frames();
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(10.0f);
    // The value is 1 of 10 by now, so the 20 wide handle covers x 180 to 200 and this click lands
    // on the track beside it.
    ClickAt({232, 480}); // 3.1 -> 3
    EXPECT_EQ(slider->value(), 3.0f);
}

} // namespace
} // namespace engine::test
