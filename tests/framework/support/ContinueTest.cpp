// The continue countdown after a game over: with a rewarded video from the
// hub, without one, without an AdsManager, running out, and a restart during it.
#include "SupportFixture.h"

#include "framework/support/activation/Activator.h"
#include "framework/support/ads/AdsManager.h"
#include "framework/support/game/Game.h"
#include "framework/support/simple_game/ActivatorController_Continue.h"
#include "framework/support/simple_game/ActivatorController_GameState.h"
#include "framework/support/simple_game/ContinueButton.h"
#include "framework/support/simple_game/ContinueManager.h"
#include "framework/support/simple_game/CountdownCounter.h"

#include "hub/AdsAll.h"
#include "hub/HubRoot.h"
#include "hub/MainAll.h"
#include "hub/RewardTargets.h"

#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace GameFramework;
using namespace GameFramework::SimpleGame;
using engine::GameObject;

namespace {

struct ContinueTest : SupportFixture {
    Game* game = nullptr;
    ContinueManager* continues = nullptr;
    UniActivation::Activator* panel = nullptr;
    UniActivation::Activator* screens = nullptr;
    engine::Button* button = nullptr;
    engine::Text* countdown = nullptr;
    int confirmed = 0, continued = 0;
    // Both subscriptions capture this and are declared after the counters. Members are destroyed
    // in reverse order, so the listeners go before the numbers they write to.
    engine::Subscription c1 = ContinueManager::onGameOverConfirmed.Subscribe([this] { ++confirmed; });
    engine::Subscription c2 = ContinueManager::onContinue.Subscribe([this] { ++continued; });

    void BuildScene(bool withAds, bool withVideo) {
        // Fill is chosen before the scene is built and the video requested, so the request already
        // meets the network in its final state.
        engine::AdNetwork::Current().SetFill(withVideo);
        // The builder can run again when a scene reloads, after this function has returned, so the
        // parameter withAds is captured by value.
        Build([&, withAds] {
            hub::BuildHubRoot();
            game = GameObject::Create("Game")->AddComponent<Game>();
            game->restartMode = EGameRestartMode::ManagedRestart;
            if (withAds)
                GameObject::Create("AdsManager")->AddComponent<UniAds::AdsManager>();
            continues = GameObject::Create("Continue")->AddComponent<ContinueManager>();
            panel = GameObject::Create("PanelActivator")->AddComponent<UniActivation::Activator>();
            // Group 0 is selected when no continue is on offer and group 1 while the countdown
            // runs.
            panel->activationGroups.resize(2);
            GameObject::Create("PanelControl")->AddComponent<ActivatorController_Continue>()->activator = panel;
            screens = GameObject::Create("Screens")->AddComponent<UniActivation::Activator>();
            // The tests read index 1 during play and 2 after a game over.
            screens->activationGroups.resize(3);
            GameObject::Create("ScreensControl")->AddComponent<ActivatorController_GameState>()->activator = screens;
            GameObject* continueObject = GameObject::Create("Continue");
            button = continueObject->AddComponent<engine::Button>();
            continueObject->AddComponent<ContinueButton>();
            countdown = GameObject::Create("Countdown")->AddComponent<engine::Text>();
            countdown->gameObject()->AddComponent<CountdownCounter>()->textComponent = countdown;
        });
        // The index has to agree with the one a test later passes to RewardTargets::Grant.
        hub::MainAll::_indexGame = hub::MainAll::_PlaySnake;
        hub::AdsAll::Instance->RequestVideo();
        // Gives the requested video time to arrive before the first game over, since a continue is
        // offered at that moment or not at all.
        Wait(2.0f);
        // The scene has no component that makes the first load, so it is done by hand, and the
        // play is started from there.
        game->LoadGame();
        game->GameStart();
    }
};

TEST_F(ContinueTest, WithAVideoTheCountdownRunsFiveSecondsThenConfirms) {
    BuildScene(true, true);
    game->GameOver();
    EXPECT_EQ(panel->SelectedIndex(), 1);
    EXPECT_EQ(screens->SelectedIndex(), 2);
    engine.StepFrames(1);
    EXPECT_EQ(countdown->text(), "5");
    // The text shows the remaining seconds rounded up. One frame in, about 4.98 reads "5"; after a
    // further second, about 3.98 reads "4". The last wait of 1.5 goes to about 4.5 seconds in,
    // where the remaining half second still reads "1".
    const std::pair<float, const char*> shown[] = {{1.0f, "4"}, {1.0f, "3"}, {1.0f, "2"}, {1.5f, "1"}};
    for (const auto& [seconds, text] : shown) {
        Wait(seconds);
        EXPECT_EQ(countdown->text(), text);
    }
    EXPECT_EQ(confirmed, 0);
    // This carries the total past five seconds, where the countdown closes the panel and confirms
    // the loss.
    Wait(0.6f);
    EXPECT_EQ(countdown->text(), "0");
    EXPECT_EQ(panel->SelectedIndex(), 0);
    EXPECT_EQ(confirmed, 1);
    // A further second shows that an expired countdown doesn't confirm again.
    Wait(1.0f);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ContinueTest, TheButtonAsksTheHubsVideoAndItsRewardResumesThePlayOnce) {
    BuildScene(true, true);
    game->GameOver();
    Wait(2.0f);
    button->onClick.Invoke();
    // The panel closes on the click itself, before the video has finished, which ends the
    // countdown without confirming the game over.
    EXPECT_EQ(panel->SelectedIndex(), 0);
    ASSERT_NE(engine::AdNetwork::Current().Showing(), nullptr);
    button->onClick.Invoke(); // the countdown no longer runs: nothing
    engine.StepFrames(1);
    engine::AdNetwork::Current().FinishShowing();
    // The reward reaches the game through the frames that follow the end of the video, so the
    // play's state is read after them.
    engine.StepFrames(2);
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_EQ(game->State(), EGameState::Play);
    EXPECT_EQ(screens->SelectedIndex(), 1);
    EXPECT_EQ(CountLines("Continue"), 1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(confirmed, 0);

    // A second reward with no continue asked grants nothing.
    EXPECT_TRUE(hub::RewardTargets::Grant(hub::MainAll::_PlaySnake));
    // The grant itself is accepted, but it finds no pending request and the counter stays at 1.
    EXPECT_EQ(continued, 1);

    // The same play lost again: confirmed at once.
    game->GameOver();
    EXPECT_FALSE(continues->CountdownInProgress());
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ContinueTest, WithoutAVideoTheGameOverIsConfirmedAtOnce) {
    BuildScene(true, false);
    game->GameOver();
    EXPECT_FALSE(continues->CountdownInProgress());
    EXPECT_EQ(panel->SelectedIndex(), 0);
    // The confirmation arrives inside the GameOver call: no frame has been stepped since.
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ContinueTest, WithoutAnAdsManagerEveryPlayOffersAContinueThatNeedsNoVideo) {
    BuildScene(false, false);
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        game->GameOver();
        EXPECT_TRUE(continues->CountdownInProgress());
        // With no video to wait for, the click resumes the play within the call.
        button->onClick.Invoke();
        EXPECT_EQ(game->State(), EGameState::Play);
        EXPECT_EQ(continued, play + 1);
        game->GameOver();
        // This second loss of the same play is confirmed without another countdown. No video is
        // involved here, so the limit belongs to the play itself.
        EXPECT_EQ(confirmed, play + 1);
        // Restarting makes a continue available again, as the next round checks. The managed
        // restart stops at the cover, so GameStart has to follow.
        game->Restart();
        game->GameStart();
    }
}

TEST_F(ContinueTest, AManagedRestartDuringTheCountdownConfirmsAtTheLoadEnd) {
    BuildScene(true, true);
    game->GameOver();
    // One second of the five has passed, so the countdown is still open when the restart comes.
    Wait(1.0f);
    std::vector<std::string> order;
    auto a = ContinueManager::onGameOverConfirmed.Subscribe([&] { order.push_back("confirmed"); });
    auto b = Game::onLoadGame.Subscribe([&] { order.push_back("loaded"); });
    game->Restart();
    // The old load ends before the new one is announced. Confirming at that end lets listeners
    // deal with the lost play before they hear of the fresh game.
    EXPECT_EQ(order, (std::vector<std::string>{"confirmed", "loaded"}));
    EXPECT_FALSE(continues->CountdownInProgress());
    EXPECT_EQ(panel->SelectedIndex(), 0);
}

} // namespace
