// The run's HUD: the intro card and its texts, the touch gate, the
// passenger call, the cash, and the start of the run.
#include "ShellFixture.h"

#include "engine/lib/RichText.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/taxi/shell/HomePanelControl.h"
#include "games/taxi/shell/ProgresBarControl.h"
#include "games/taxi/shell/SettingsPanelControl.h"

namespace taxi::test {
namespace {

using engine::PlayerPrefs;

// The milestones are 6, 13, 21, 31 and then each further number ending in 1. The result is always
// above the stored level, so a level that is itself a milestone moves on to the next: 6 gives 13,
// 31 gives 41. Beyond the listed steps 123 gives 131.
TEST(HudTextTest, MilestoneByStoredLevel) {
    const std::pair<int, int> cases[] = {{1, 6},   {5, 6},   {6, 13},  {12, 13}, {13, 21}, {20, 21},
                                         {21, 31}, {30, 31}, {31, 41}, {40, 41}, {41, 51}, {123, 131}};
    for (const auto& [level, next] : cases)
        EXPECT_EQ(GameCanvasControl::CompletionTextFor(level), "NEXT ON LEVEL " + std::to_string(next)) << level;
}

// The largest 32-bit int is 2147483647, so the milestone 2147483651 does not fit in an int and
// must be worked out in a wider type. 2147483641 is itself a milestone, so it too moves on by ten.
TEST(HudTextTest, MilestonePastTheLastWholeNumber) {
    EXPECT_EQ(GameCanvasControl::CompletionTextFor(2147483647), "NEXT ON LEVEL 2147483651");
    EXPECT_EQ(GameCanvasControl::CompletionTextFor(2147483641), "NEXT ON LEVEL 2147483651");
}

struct HudTest : ShellFixture {
    GameCanvasControl& hud() { return *shell.hud; }
};

TEST_F(HudTest, IntroCardShowsCityLevelAndMilestone) {
    PlayerPrefs::SetInt("CurrentLevel", 12);
    Open();
    // The index is set before SetUpRun, which fills in the texts. It selects the name and both
    // colours together, so entry 1 must be London in each of those arrays.
    hud().cityInfoIndex = 1;
    SetUpRun();
    EXPECT_EQ(TextOf("CityNameText"), "LONDON");
    EXPECT_EQ(TextOf("CurrentLevelText"), "LEVEL 12");
    EXPECT_EQ(TextOf("CompletionText"), "NEXT ON LEVEL 13");
    EXPECT_EQ(TextOf("CityNameTextUI"), "London");
    EXPECT_EQ(TextOf("CurrentLevelNumber"), "12");
    EXPECT_EQ(TextOf("NextLevelNumber"), "13");
    EXPECT_EQ(hud().City, GameCanvasControl::CityName::London);
    EXPECT_EQ(hud().CityNameText->color(), hud().cityNameColor[1]);
    EXPECT_EQ(hud().cityNameBG->color(), hud().cityNameBGColor[1]);
    EXPECT_TRUE(hud().permitTouching);
}

TEST_F(HudTest, NamesOfNineCharactersOrMoreTakeTheSmallerSizes) {
    Open();
    // The sizes the scene starts with are read before any name is set, as the reference for a name
    // that is short enough.
    const int cardSize = hud().CityNameText->fontSize(), bannerSize = hud().CityNameTextUI->fontSize();
    hud().cityName[0] = "Abcdefgh";
    SetUpRun();
    EXPECT_EQ(hud().CityNameText->fontSize(), cardSize);
    EXPECT_EQ(hud().CityNameTextUI->fontSize(), bannerSize);
    // Nine characters is the first length to shrink: Abcdefgh with eight keeps the scene's sizes,
    // and one more letter brings 75 on the card and 50 on the banner.
    hud().cityName[0] = "Abcdefghi";
    SetUpRun();
    EXPECT_EQ(hud().CityNameText->fontSize(), 75);
    EXPECT_EQ(hud().CityNameTextUI->fontSize(), 50);
}

// Follows one press through the gate in three states: open, paused and blocked. Real mouse input
// and direct handler calls are mixed, so both the touch area and the HUD's own check are covered.
TEST_F(HudTest, TouchAreaGatesThePressesToTheCar) {
    Open();
    SetUpRun();
    input.MouseDown(Centre());
    engine.StepFrames(1);
    EXPECT_TRUE(car->TouchDetected) << "a press at the centre reaches the touch area";
    input.MouseUp(Centre());
    engine.StepFrames(1);
    EXPECT_FALSE(car->TouchDetected);

    // Pausing while holding stops the car; after resuming it needs a new touch.
    input.MouseDown(Centre());
    engine.StepFrames(1);
    hud().OnApplicationPause(true);
    EXPECT_FALSE(car->TouchDetected);
    // Calls the handler directly, so the refusal must come from the HUD itself and not from the
    // touch area failing to pass the press on.
    hud().TouchDetected();
    EXPECT_FALSE(car->TouchDetected) << "touches are off while paused";
    hud().OnApplicationPause(false);
    engine.StepFrames(1);
    // The mouse button is still down here, yet resuming does not bring the old press back; it has
    // to be released and made anew, or the car would drive off on return.
    EXPECT_FALSE(car->TouchDetected);
    input.MouseUp(Centre());
    engine.StepFrames(1);
    TapAt(Centre());
    hud().TouchDetected();
    EXPECT_TRUE(car->TouchDetected);

    // Blocked (a second chance fading in): nothing reaches the car, and a
    // pause in between keeps it blocked.
    hud().NotTouching();
    // The block is set before the pause, so resuming must not simply open the gate: it may give
    // back only what the pause took away.
    hud().permitTouching = false;
    hud().OnApplicationPause(true);
    hud().OnApplicationPause(false);
    input.MouseDown(Centre());
    engine.StepFrames(1);
    EXPECT_FALSE(car->TouchDetected);
}

TEST_F(HudTest, CallPanelForPassengersOneToTheLastButOne) {
    Open();
    SetUpRun(3);
    engine::GameObject* panel = hud().PickUpPanel.get();
    // In a run of three, calls belong to counts 1 and 2. Count 0 has nobody picked up yet, 3 is
    // the last passenger, and 4 lies past the end.
    for (int k : {0, 3, 4}) {
        car->menPicked = k;
        hud().showPickUpPanel(0.0f);
        EXPECT_FALSE(panel->activeSelf()) << "passenger " << k << " gets no call";
    }
    car->menPicked = 1;
    // The length limit lies between the two: 18 characters still take size 70, 19 drop to 60.
    const std::pair<std::string, int> texts[] = {{std::string(18, 'a'), 70}, {std::string(19, 'a'), 60}};
    for (const auto& [text, size] : texts) {
        // All five strings are made equal, so the length is known whichever of them the panel
        // shows.
        hud().pickUpStrings.assign(5, text);
        hud().showPickUpPanel(0.5f);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(hud().PickUpText->fontSize(), size) << text.size();
        Seconds(0.4f);
        EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f) << "held at no size for the delay";
        // The times add up from the call: at 0.4 s the 0.5 s delay still holds, at 1.1 s the panel
        // has grown to 0.9, and at 2.7 s it has shrunk away. The second text therefore starts from
        // a panel at no size.
        Seconds(0.7f);
        EXPECT_NEAR(panel->transform()->localScale().x, 0.9f, 1e-3f);
        Seconds(1.6f);
        EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f) << "it shrinks away one second later";
    }
}

TEST_F(HudTest, CashAddsToTheRunAndTheStoredTotal) {
    PlayerPrefs::SetInt("Cash", 500);
    Open();
    SetUpRun();
    EXPECT_EQ(hud().CashAmountText->text, "500");
    // The same amount goes to two counters: the run starts from zero and reaches 44, while the
    // stored total goes from 500 to 544. Adding zero must change neither.
    hud().updateCashAmount(44);
    hud().updateCashAmount(0);
    EXPECT_EQ(hud().CashCollectedInThisRun, 44);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 544);
    EXPECT_EQ(hud().CashAmountText->text, "544");
}

TEST_F(HudTest, RunStartClearsTheIntroAndStartsTheBar) {
    Open();
    SetUpRun(2);
    ASSERT_TRUE(HomePanelControl::Instance);
    EXPECT_TRUE(HomePanelControl::Instance->gameObject()->activeSelf());
    hud().HideCityPanel();
    // Covers the whole exit: the intro image, the home overlay and the settings panel deactivate
    // only once they have left, so checking sooner could find them active.
    Seconds(0.6f);
    EXPECT_FALSE(hud().CityNameImage->gameObject()->activeSelf());
    EXPECT_FALSE(HomePanelControl::Instance->gameObject()->activeSelf());
    EXPECT_FALSE(hud().SPC->gameObject()->activeSelf());
    EXPECT_NEAR(hud().StartText->color().a, 1.0f, 1e-3f);
    ProgresBarControl& bar = *shell.progressBar;
    engine::Transform* cells = bar.transform();
    // Two passengers mean two active cells; the third stays inactive, and the cell size is the one
    // for a count of two.
    EXPECT_TRUE(cells->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(cells->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(cells->GetChild(2)->gameObject()->activeSelf());
    EXPECT_EQ(bar.gl->cellSize(), engine::Vector2(215, 53));
    EXPECT_NEAR(bar.ProgressPanel->anchoredPosition().y, -66.0f, 1e-3f);

    // Cells by order of pick-up and delivery; the markers at start and finish.
    car->menPicked = 1;
    // The cell coloured is the one for the current count less one, so the car's counter must be
    // raised before the call. With menPicked at 1, false paints cell 0 as picked up.
    bar.ProgressBarActivity(false);
    EXPECT_EQ(cells->GetChild(0)->gameObject()->GetComponent<engine::Image>()->color(), bar.PickUpColor);
    car->MenDropped = 1;
    // True uses the delivery count in the same way and paints over the pick-up colour of that
    // cell. Cell 1 must stay idle, as its passenger has not been picked up.
    bar.ProgressBarActivity(true);
    EXPECT_EQ(cells->GetChild(0)->gameObject()->GetComponent<engine::Image>()->color(), bar.DropColor);
    EXPECT_EQ(cells->GetChild(1)->gameObject()->GetComponent<engine::Image>()->color(), bar.idleColor);
    // False selects the finish marker alone, so the start marker must not take the delivery
    // colour.
    bar.startEndControl(false);
    EXPECT_EQ(bar.EndLevelIndicator->color(), bar.DropColor);
    EXPECT_NE(bar.startLevelIndicator->color(), bar.DropColor);
}

} // namespace
} // namespace taxi::test
