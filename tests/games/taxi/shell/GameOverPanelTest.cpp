// The end-of-run panel's three paths (crash without a delivery, finish, the
// second-chance offer) with their timings, as a player meets them: taps on
// the window, the texts shown, the ad policy's opportunities and the stored
// count of games.
#include "ShellFixture.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/taxi/shell/CashAnimation.h"

namespace taxi::test {
namespace {

using engine::PlayerPrefs;

struct PanelTest : ShellFixture {
    GameOverPanelControl& panel() { return *shell.panel; }
    bool EndOpen() { return panel().LevelCompleteButton->activeInHierarchy(); }
    float Alpha(engine::Graphic* graphic) { return graphic ? graphic->color().a : -1.0f; }
    float Scale(const engine::Ref<engine::GameObject>& object) { return object->transform()->localScale().x; }

    void Crash(int delivered, int cash) {
        Open();
        SetUpRun();
        car->MenDropped = delivered;
        shell.hud->updateCashAmount(cash);
        car->GameOver = true;
        shell.hud->CarDieOrFinishActivity();
    }
    // Up to the frame in which the offer has scaled in and its countdown runs.
    void ToCountdown() {
        for (int i = 0; i < 180 && !panel().activateTimer; ++i)
            engine.StepFrames(1);
        ASSERT_TRUE(panel().activateTimer);
    }
};

TEST_F(PanelTest, CrashWithoutDeliveryOpensTheRestartControlAfterOneAndAQuarterSeconds) {
    Crash(0, 0);
    const int before = Opportunities();
    Seconds(1.2f);
    EXPECT_FALSE(EndOpen());
    EXPECT_EQ(Opportunities(), before);
    Seconds(0.1f);
    ASSERT_TRUE(EndOpen());
    EXPECT_EQ(TextOf("LevelCompleteLabel"), "TAP TO RESTART");
    EXPECT_EQ(Opportunities(), before + 1);
    EXPECT_EQ(CountLogged("[GameOverPanelControl] TAP TO RESTART"), 1);
    EXPECT_EQ(CountLogged("second chance offered"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesPlayed"), 1);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Alpha(panel().RestartCollectedText.get()), 0.0f) << "no cash: the earnings stay invisible";
    EXPECT_FLOAT_EQ(Alpha(panel().RestratEarnedText.get()), 0.0f);

    // A press at the window's centre reaches the end control: the scene reloads.
    engine::Ref<GameOverPanelControl> old = shell.panel;
    TapAt(Centre());
    engine.StepFrames(1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(shell.panel) << "the reload builds a fresh panel";
    EXPECT_FALSE(shell.panel->LevelCompleteButton->activeInHierarchy());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, SCENE);
}

TEST_F(PanelTest, FinishShowsTheFinishedLevelTheEarningsAndDoubling) {
    PlayerPrefs::SetInt("CurrentLevel", 8); // raised at the finish
    Open();
    SetUpRun();
    car->MenDropped = 3;
    shell.hud->updateCashAmount(120);
    car->LevelComplete = true;
    shell.hud->CarDieOrFinishActivity();
    Seconds(1.55f);
    EXPECT_FALSE(EndOpen());
    Seconds(0.1f);
    ASSERT_TRUE(EndOpen());
    EXPECT_EQ(CountLogged("second chance offered"), 0) << "no offer after a finish, even with deliveries";
    EXPECT_EQ(TextOf("LevelCompleteLabel"), "TAP TO CONTINUE");
    EXPECT_EQ(CountLogged("[GameOverPanelControl] TAP TO CONTINUE"), 1);
    EXPECT_EQ(TextOf("CompleteLevelText"), "LEVEL 7 COMPLETE");
    Seconds(2.0f);
    EXPECT_EQ(TextOf("CashEarnedText"), "$120");
    EXPECT_TRUE(panel().TipsEarnedPanel->gameObject()->activeInHierarchy());

    // Doubling once: the run's cash and the stored total grow by the run's cash.
    auto* doubling = panel().DoubleEarningButton->gameObject()->GetComponent<engine::Button>();
    EXPECT_TRUE(doubling->interactable());
    Tap("DoubleEarningButton");
    EXPECT_EQ(shell.hud->CashCollectedInThisRun, 240);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 240);
    EXPECT_FALSE(doubling->interactable());
    Tap("DoubleEarningButton");
    Seconds(2.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 240) << "a second press doubles nothing";
    EXPECT_EQ(TextOf("CashEarnedText"), "$240");
    EXPECT_TRUE(EndOpen()) << "the doubling control lies over the end control and takes its own presses";
    EXPECT_EQ(PlayerPrefs::GetInt("GamesPlayed"), 1);
}

TEST_F(PanelTest, OfferCountsDownFiveSecondsThenForwardsOneOpportunity) {
    Crash(1, 40);
    const int before = Opportunities();
    Seconds(1.3f);
    EXPECT_EQ(CountLogged("[GameOverPanelControl] second chance offered"), 1);
    EXPECT_EQ(TextOf("RestartCollectedText"), "$40");
    ToCountdown();
    engine::Image* circle = panel().FillCircle.get();
    engine::Graphic* declineLabel =
        panel().NoThanksButton->transform()->GetChild(0)->gameObject()->GetComponent<engine::Graphic>();

    Seconds(3.0f);
    EXPECT_NEAR(circle->fillAmount(), 3.0f / 5.0f, 0.02f);
    EXPECT_FLOAT_EQ(Alpha(declineLabel), 0.0f) << "the decline label shows from 3.5 s on";
    Seconds(1.0f);
    EXPECT_GT(Alpha(declineLabel), 0.4f);
    Seconds(0.9f); // 4.9 s
    EXPECT_TRUE(panel().activateTimer);
    EXPECT_FALSE(EndOpen());
    Seconds(0.2f); // past 5 s: the offer closes, 0.25 s later the end control
    EXPECT_FALSE(panel().activateTimer);
    Seconds(0.4f);
    ASSERT_TRUE(EndOpen());
    EXPECT_EQ(TextOf("LevelCompleteLabel"), "TAP TO RESTART");
    EXPECT_EQ(Opportunities(), before + 1);
    EXPECT_EQ(Scale(panel().NoThanksButton), 0.0f);
}

TEST_F(PanelTest, DeclineIsDeadForHalfASecondThenWorksWhileItsLabelIsStillHidden) {
    Crash(2, 0);
    const int before = Opportunities();
    ToCountdown();
    // Screen pixels run up from the bottom: the decline control sits lower
    // than the centre, 340 reference units in the offer scaled to 0.9.
    const engine::Vector2 decline =
        engine::Vector2(Centre().x, Centre().y - 0.9f * 340.0f * engine::Screen::width() / 1080.0f);
    Seconds(0.2f);
    EXPECT_EQ(Scale(panel().NoThanksButton), 0.0f);
    TapAt(decline);
    EXPECT_TRUE(panel().activateTimer) << "no size yet, no press";
    Seconds(0.5f); // about 1 s in
    EXPECT_EQ(Scale(panel().NoThanksButton), 1.0f);
    std::optional<engine::Rect> rect = RectOf("NoThanksButton");
    ASSERT_TRUE(rect);
    EXPECT_TRUE(rect->Contains(decline));
    TapAt(decline);
    EXPECT_FALSE(panel().activateTimer);
    Seconds(0.4f);
    ASSERT_TRUE(EndOpen());
    EXPECT_EQ(Opportunities(), before + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GamesPlayed"), 1);
}

TEST_F(PanelTest, SecondChancePressStopsTheCountdownAndAsksNoInterstitial) {
    Crash(1, 0);
    const int before = Opportunities();
    ToCountdown();
    TapAt(Centre()); // the second-chance control sits at the centre
    EXPECT_FALSE(panel().activateTimer);
    Seconds(6.0f);
    EXPECT_FALSE(EndOpen()) << "the countdown stays stopped";
    EXPECT_EQ(Opportunities(), before);

    // The game manager hides the panel on the reward; a later crash in the
    // same attempt goes straight to the restart control.
    panel().gameObject()->SetActive(false);
    engine.StepFrames(1);
    EXPECT_FALSE(panel().LevelCompleteButton->activeSelf());
    panel().gameObject()->SetActive(true);
    Seconds(1.3f);
    EXPECT_TRUE(EndOpen());
    EXPECT_EQ(CountLogged("second chance offered"), 1);
    EXPECT_EQ(Opportunities(), before + 1);
}

TEST_F(PanelTest, DeclineAfterTheVideoRequestStillReachesTheEnd) {
    Crash(1, 0);
    ToCountdown();
    Tap("SecondChanceButton");
    Seconds(1.0f);
    Tap("NoThanksButton");
    Seconds(0.4f);
    EXPECT_TRUE(EndOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("GamesPlayed"), 1);
}

} // namespace
} // namespace taxi::test
