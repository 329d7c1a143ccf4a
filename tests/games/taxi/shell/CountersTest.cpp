// The short cash form, the count-up and the progress bar's cell sizes.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "games/taxi/shell/CashAnimation.h"
#include "games/taxi/shell/CashDisplay.h"
#include "games/taxi/shell/ProgresBarControl.h"

#include <gtest/gtest.h>

namespace taxi::test {
namespace {

// The short form starts strictly above 10000, so 10000 stays plain and 10001 becomes 10.0K. The
// decimal is rounded, not cut: 12360 is 12.36 thousand and shows 12.4K, and 99999 rounds up to
// 100.0K.
TEST(ShortCashTest, PlainUpToTenThousandThenThousandsWithOneDecimal) {
    const std::pair<int, const char*> cases[] = {{0, "0"},          {999, "999"},      {10000, "10000"},
                                                 {10001, "10.0K"},  {12345, "12.3K"},  {12360, "12.4K"},
                                                 {99999, "100.0K"}, {250000, "250.0K"}};
    for (const auto& [cash, shown] : cases)
        EXPECT_EQ(CashDisplay::ShortCash(cash), shown) << cash;
}

TEST(CountUpTest, AtLeastOneAFrameNeverPastTheEnd) {
    const float frame = 1.0f / 60.0f;
    int value = 0;
    // With a gap of 3 and a frame of 1/60 s the rate gives 7.5 * 3 / 60 = 0.375, less than a whole
    // dollar. The minimum step of one keeps the count from standing still, and the repeated 3
    // shows that it rests at the end.
    for (int expected : {1, 2, 3, 3}) {
        value = CashAnimation::Step(value, 3, frame);
        EXPECT_EQ(value, expected);
    }
    // Far from the end it moves by 7.5 times the gap per second.
    EXPECT_EQ(CashAnimation::Step(0, 1000, 0.1f), 750);
    // The rate alone would add 7.5 * 10 = 75 and reach 1065, so the result is held at the end
    // value.
    EXPECT_EQ(CashAnimation::Step(990, 1000, 1.0f), 1000);
    EXPECT_EQ(CashAnimation::Step(50, 20, frame), 20) << "a lowered end snaps";
}

TEST(CountUpTest, WritesDollarsOnItsTextEveryFrame) {
    engine::Engine engine;
    engine::Ref<CashAnimation> counter;
    engine::Ref<engine::Text> text;
    engine.RegisterScene("s", [&] {
        engine::GameObject* object = engine::GameObject::Create("Earned");
        text = object->AddComponent<engine::Text>();
        counter = object->AddComponent<CashAnimation>();
    });
    engine.LoadSceneNow("s");
    counter->endValue = 3;
    // The gap is small enough for the minimum step, so three dollars take three frames.
    engine.StepFrames(3);
    EXPECT_EQ(text->text(), "$3");
    // Lowering the end below the shown value must take effect in a single frame, with no counting
    // down.
    counter->endValue = 1;
    engine.StepFrames(1);
    EXPECT_EQ(text->text(), "$1");
}

TEST(ProgressCellTest, WidthByPassengerCount) {
    // The widths shrink so that the row keeps a similar total: two cells take 430, three 435, four
    // 432 and five 425.
    const std::pair<int, float> cases[] = {{1, 500}, {2, 215}, {3, 145}, {4, 108}, {5, 85}};
    for (const auto& [n, width] : cases)
        EXPECT_EQ(ProgresBarControl::CellSizeFor(n), engine::Vector2(width, 53)) << n;
    // Outside 1 to 5 the result is a zero size, which stands for no size of its own and is not
    // meant as a real cell.
    EXPECT_EQ(ProgresBarControl::CellSizeFor(0), engine::Vector2(0, 0));
    EXPECT_EQ(ProgresBarControl::CellSizeFor(6), engine::Vector2(0, 0)) << "the scene's size stays";
}

} // namespace
} // namespace taxi::test
