// The screen stack's answers to the game manager's states, end to end.
#include "BottleUiFixture.h"

#include "games/bottle_flip/BottleFlipScene.h"
#include "games/bottle_flip/ui/GameOverUI.h"
#include "games/bottle_flip/ui/SecondChanceScreen.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using bottle_flip::BottleUIManager;
using bottle_flip::GameData;

// Plays whole rounds against the bottle game's screens: a test starts a scene, taps objects by
// name, forces a win or a loss, lets engine time pass, then compares the manager's state with what
// is on screen. StackText() writes the stack as one digit per screen, bottom first, so "41" is the
// end-of-game screen (1) above the second chance (4), and 0 is the main menu. The HUD never
// appears in that text, which is why HudShown() is checked on its own. Stack membership and
// visibility can differ, so many steps check both. Order matters throughout, since gems, counters
// and timers carry over from one step to the next.
struct ScreenFlowTest : BottleUiFixture {};

TEST_F(ScreenFlowTest, TheFlowTableFromMenuToWinAndBack) {
    Start();
    // Scene start: exactly the main menu.
    EXPECT_EQ(StackText(), "0");
    EXPECT_TRUE(Shown(Screen::MainMenuScreen));
    EXPECT_EQ(Ui().GamePlayHUD(), nullptr) << "the HUD is made at the first play";

    Tap("PlayButton");
    EXPECT_EQ(manager->CurrentState(), State::GamePlay);
    // Play leaves the stack empty rather than adding an entry, as the HUD is not a stack screen.
    EXPECT_EQ(StackText(), "");
    EXPECT_FALSE(Shown(Screen::MainMenuScreen));
    EXPECT_TRUE(HudShown());

    // Won: the HUD stays; 0.5 s later the reward, then the end-of-game screen.
    Win();
    EXPECT_EQ(manager->CurrentState(), State::GameFinish);
    // The two waits bracket the 0.5 s delay: at 0.4 s nothing may have happened, at 0.55 s both
    // the reward and the screen must be there.
    Wait(0.4f);
    EXPECT_EQ(GameData::Instance().Gems, 0);
    EXPECT_EQ(StackText(), "");
    Wait(0.15f);
    EXPECT_EQ(GameData::Instance().Gems, 75) << "level 0 (no world here: the level stays)";
    EXPECT_EQ(StackText(), "1");
    EXPECT_TRUE(Shown(Screen::GameOverScreen));
    EXPECT_TRUE(HudShown());
    // Stays on the screen well past the delay, so a reward repeated by a timer or by later frames
    // would show up as more than 75.
    Wait(2.0f);
    EXPECT_EQ(GameData::Instance().Gems, 75) << "granted once";
    EXPECT_EQ(TextOf("GameOverHeaderText"), "LEVEL COMPLETED!");
    EXPECT_EQ(TextOf("RewardLabel"), "+75");
    EXPECT_EQ(TextOf("GameOverGemsValue"), "75");

    // A press on the screen goes to the next level, back in the menu.
    Tap("GameOverView");
    EXPECT_EQ(manager->CurrentState(), State::MainMenu);
    EXPECT_EQ(StackText(), "0");
    EXPECT_TRUE(Shown(Screen::MainMenuScreen));
    EXPECT_FALSE(Shown(Screen::GameOverScreen));
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(log.Contains("[UIM] GameControl listen change: MainMenu old:GameFinish"));
}

TEST_F(ScreenFlowTest, ALossOffersASecondChanceThenNoThanksThenRestart) {
    Start();
    Play();
    // 0.999 tells truncation from rounding: 99.9 is shown as 99%, where rounding would claim 100%
    // for a lost level.
    Lose(0.999f);
    EXPECT_EQ(StackText(), "4") << "pushed at once";
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(TextOf("SecondChancePercentText"), "99%");

    // Hidden for the first second of the showing.
    Wait(0.95f);
    // Checked at 0.95 s and again at 1.05 s, just either side of the one-second limit.
    EXPECT_FALSE(Active("NoThanksButton"));
    Wait(0.1f);
    EXPECT_TRUE(Active("NoThanksButton"));

    const int before = Opportunities();
    Tap("NoThanksButton");
    // The second chance is hidden but keeps its place under the end-of-game screen.
    EXPECT_EQ(StackText(), "41");
    EXPECT_FALSE(Shown(Screen::SecondChanceScreen));
    EXPECT_TRUE(Shown(Screen::GameOverScreen));
    EXPECT_EQ(Opportunities() - before, 2) << "the no-thanks button's and the end-of-game screen's";
    EXPECT_EQ(TextOf("GameOverHeaderText"), "99% COMPLETED");
    EXPECT_FALSE(Active("RewardLabel")) << "no reward label after a loss";
    EXPECT_TRUE(Active("RewardButton"));
    EXPECT_EQ(GameData::Instance().Gems, 0);

    // A press restarts: leaving the finish hides the end-of-game screen only.
    Tap("GameOverView");
    EXPECT_EQ(manager->CurrentState(), State::MainMenu);
    EXPECT_EQ(GameData::Instance().CurrentLevel, 0);
    // Both 4 and 1 have left the stack, although the second chance was already hidden by the
    // no-thanks tap.
    EXPECT_EQ(StackText(), "0");
    EXPECT_FALSE(Shown(Screen::SecondChanceScreen));
    EXPECT_FALSE(Shown(Screen::GameOverScreen));
    EXPECT_FALSE(HudShown());
}

TEST_F(ScreenFlowTest, ARewardedReviveReturnsToPlayAndTheNextLossOffersAgain) {
    Start();
    // The video is requested ahead of the loss and given two seconds, so that one is ready when
    // the button is tapped.
    hub::AdsAll::Instance->RequestVideo();
    Wait(2.0f);
    Play();
    Lose();
    Tap("SecondChanceButton");
    EXPECT_TRUE(log.Contains("[SecondChanceScreen::OnSecondChanceClick] Second chance"));
    Frame();
    // Finishing and closing the video are separate steps with a frame between them, and the revive
    // is checked after both. The asserts stop the test here if no video is showing, since the
    // later checks would then mean nothing.
    ASSERT_TRUE(engine::AdNetwork::Current().FinishShowing());
    Frame();
    ASSERT_TRUE(engine::AdNetwork::Current().CloseShowing());
    Frames(3);
    EXPECT_EQ(manager->CurrentState(), State::GamePlay);
    EXPECT_EQ(StackText(), "");
    EXPECT_FALSE(Shown(Screen::SecondChanceScreen));
    EXPECT_TRUE(HudShown());

    // A second loss in the same level: offered again, no-thanks hidden again.
    Lose();
    EXPECT_EQ(StackText(), "4");
    // The one-second delay starts over with the new showing: hidden at 0.5 s, visible at 1.1 s.
    Wait(0.5f);
    EXPECT_FALSE(Active("NoThanksButton"));
    Wait(0.6f);
    EXPECT_TRUE(Active("NoThanksButton"));
}

TEST_F(ScreenFlowTest, WithoutAVideoTheSecondChanceShowsTheToastAndStays) {
    Start();
    // With no fill the network has no video to give, so the tap must neither revive the player nor
    // close the offer.
    engine::AdNetwork::Current().SetFill(false);
    Play();
    Lose();
    Tap("SecondChanceButton");
    EXPECT_EQ(hub::MyTipView::instance->lblText->text(), "Video not available! Try Again with wifi");
    EXPECT_EQ(StackText(), "4");
    EXPECT_EQ(manager->CurrentState(), State::GameFinish);
}

TEST_F(ScreenFlowTest, TheRatePopupTakesTheFifthEndOfGameScreenOfAVisitOnly) {
    Start();
    // Going on to seven games shows that the popup does not return in games 6 and 7.
    for (int game = 1; game <= 7; ++game) {
        SCOPED_TRACE(game);
        Play();
        // Read before the win, because the end-of-game screen adds its opportunity while it is
        // being shown.
        const int before = Opportunities();
        Win();
        Wait(0.6f);
        ASSERT_TRUE(Shown(Screen::GameOverScreen));
        EXPECT_EQ(manager->SessionGamesPlayed(), game);
        EXPECT_EQ(GameData::Instance().GamesPlayed, game);
        EXPECT_EQ(RateShown(), game == 5);
        // The popup replaces the opportunity: game 5 adds 0, the other games add 1.
        EXPECT_EQ(Opportunities() - before, game == 5 ? 0 : 1);
        if (RateShown())
            hub::MyRate::instance->CloseRate();
        Tap("GameOverView");
    }
}

TEST_F(ScreenFlowTest, ASecondVisitHasWorkingScreens) {
    Start();
    Play();
    Win();
    Wait(0.6f);
    // Back to the hub and in again: the first visit's screens are gone.
    engine.LoadSceneNow("HubTest");
    Frames(2);
    EXPECT_EQ(BottleUIManager::Instance(), nullptr);
    // Changes the gems while no bottle screen exists; a listener left over from the first visit
    // would be called here.
    GameData::Instance().AddGems(5); // nobody of the first visit listens any more
    engine.LoadSceneNow("BottleUiTest");
    Frames(2);
    ASSERT_NE(BottleUIManager::Instance(), nullptr);
    EXPECT_EQ(StackText(), "0");
    EXPECT_TRUE(Shown(Screen::MainMenuScreen));
    // The record outlives the scene: 75 from the win plus the 5 added in between.
    EXPECT_EQ(TextOf("MenuGemsValue"), "80");
    Play();
    GameData::Instance().AddGems(10);
    EXPECT_EQ(TextOf("HudGemsText"), "90");
    Win();
    Wait(0.6f);
    EXPECT_EQ(manager->SessionGamesPlayed(), 1) << "the count starts again each visit";
    EXPECT_TRUE(Shown(Screen::GameOverScreen));
}

TEST_F(ScreenFlowTest, InTheGameSceneAWinRewardsAndAPressGoesToTheNextLevel) {
    bottle_flip::BottleFlipScene::Register();
    Start(bottle_flip::BottleFlipScene::NAME);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(StackText(), "0");
    Tap("PlayButton");
    EXPECT_TRUE(HudShown());
    Win();
    Wait(0.6f);
    // The level is already 1 here, yet the reward below is still 75.
    EXPECT_EQ(GameData::Instance().CurrentLevel, 1) << "raised before the screen";
    EXPECT_EQ(GameData::Instance().Gems, 75);
    EXPECT_EQ(TextOf("GameOverHeaderText"), "LEVEL COMPLETED!");
    EXPECT_EQ(TextOf("RewardLabel"), "+75");
    Tap("GameOverView");
    EXPECT_EQ(manager->CurrentState(), State::MainMenu);
    EXPECT_EQ(StackText(), "0");
    EXPECT_EQ(TextOf("MenuGemsValue"), "75");
    Tap("PlayButton");
    // The labels count from one: level index 1 reads "2", with the next level, "3", beside it.
    EXPECT_EQ(TextOf("LevelAText"), "2");
    EXPECT_EQ(TextOf("LevelBText"), "3");
}

TEST_F(ScreenFlowTest, TheAnimatorsAnswerTheirTriggers) {
    Start();
    // "show" fades the window's content in from the frame of the showing.
    auto* menuView = engine::GameObject::Find("MainMenuView")->GetComponent<engine::CanvasGroup>();
    EXPECT_LT(menuView->alpha(), 0.5f);
    Wait(0.3f);
    EXPECT_NEAR(menuView->alpha(), 1.0f, 1e-3f);
    Play();
    Win();
    // Just past the 0.5 s delay, so the screen exists but its fade has barely begun; a longer wait
    // could miss the low alpha.
    Wait(0.52f);
    auto* screen = static_cast<bottle_flip::GameOverUI*>(Ui().Created(Screen::GameOverScreen));
    ASSERT_NE(screen, nullptr);
    auto* view = screen->rootView->GetComponent<engine::CanvasGroup>();
    EXPECT_LT(view->alpha(), 0.5f) << "just shown";
    EXPECT_TRUE(screen->animatorUI->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    // Won: "Fade" on the reward row.
    EXPECT_TRUE(screen->fadeAnimator->GetCurrentAnimatorStateInfo(0).IsName("Fade"));
    Wait(0.5f);
    EXPECT_NEAR(view->alpha(), 1.0f, 1e-3f);
    Tap("GameOverView");
    EXPECT_TRUE(screen->animatorUI->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    // Lost: "Idle", since a revive is always offered.
    Play();
    Lose();
    Wait(1.1f);
    Tap("NoThanksButton");
    Frame();
    // Reads the animator through the pointer taken at the win, so this also relies on the same
    // screen object being shown again after the loss.
    EXPECT_TRUE(screen->fadeAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

} // namespace
