// A game scene's whole break chain, built as a game would: each lost play is
// confirmed (no video here), counts interstitial opportunities directly and
// after the rate pass, and the tenth opens the rate popup; the screen button
// restarts after the delay with a break at the hub.
#include "SupportFixture.h"

#include "framework/support/activation/Activator.h"
#include "framework/support/ads/AdsManager.h"
#include "framework/support/game/CallFirstLoadGame_OnStart.h"
#include "framework/support/game/Game.h"
#include "framework/support/game/GameScreenButton.h"
#include "framework/support/rate/InterstitialPlacementAfterRateOpportunity.h"
#include "framework/support/rate/SnakeRateManager.h"
#include "framework/support/simple_game/ContinueManager.h"
#include "framework/support/simple_game/ScoreManager.h"
#include "framework/support/simple_game/ads/InterstitialPlacementOnGameOverConfirmed.h"
#include "framework/support/simple_game/rate/OpenRatePopUp.h"
#include "framework/support/simple_game/rate/RateOpportunityOnGameOverConfirmed.h"
#include "framework/support/simple_game/rate/RatePopUp.h"

#include "hub/AdsAll.h"
#include "hub/HubRoot.h"

#include "engine/services/AdNetwork.h"

using namespace GameFramework;
using namespace GameFramework::SimpleGame;
using engine::GameObject;

namespace {

// A lost play adds one interstitial opportunity when its game over is confirmed and a second once
// the rate pass finds no popup to show. Nine plays give 18. The tenth adds its direct one, making
// 19, while the open popup holds back the other until RateEnd brings the count to 20.
TEST_F(SupportFixture, TenLostPlaysThroughTheWholeBreakChain) {
    // Without fill there is no rewarded video to continue with, so GameOver confirms within its
    // own call. A countdown would postpone the confirmation, and the counts read right after
    // GameOver would be too low.
    engine::AdNetwork::Current().SetFill(false);
    Game* game = nullptr;
    UniAds::AdsManager* ads = nullptr;
    GameScreenButton* screen = nullptr;
    Rate::RatePopUp* popUp = nullptr;
    Build([&] {
        hub::BuildHubRoot();
        game = GameObject::Create("Game")->AddComponent<Game>();
        game->restartMode = EGameRestartMode::ManagedRestart;
        GameObject::Create("First")->AddComponent<CallFirstLoadGame_OnStart>();
        screen = GameObject::Create("Screen")->AddComponent<GameScreenButton>();
        screen->handleRestart = true;
        GameObject::Create("Score")->AddComponent<ScoreManager>();
        GameObject::Create("Continue")->AddComponent<ContinueManager>();
        ads = GameObject::Create("Ads")->AddComponent<UniAds::AdsManager>();
        ads->interstitialFrequency = 1000; // counted here, never forwarded
        GameObject::Create("RateManager")->AddComponent<UniRate::SnakeRateManager>();
        GameObject::Create("OnConfirmed")->AddComponent<Ads::InterstitialPlacementOnGameOverConfirmed>();
        GameObject::Create("RateOnConfirmed")->AddComponent<Rate::RateOpportunityOnGameOverConfirmed>();
        GameObject::Create("AfterRate")->AddComponent<UniRate::Ads::InterstitialPlacementAfterRateOpportunity>();
        auto* activator = GameObject::Create("RateActivator")->AddComponent<UniActivation::Activator>();
        activator->activationGroups.resize(2);
        popUp = GameObject::Create("RatePopUp")->AddComponent<Rate::RatePopUp>();
        popUp->activator = activator;
        GameObject::Create("Opener")->AddComponent<Rate::OpenRatePopUp>()->popUp = popUp;
    });
    // The first frame runs the Start hooks, among them the one that loads the game. The first
    // press below needs that load to start a play.
    engine.StepFrames(1);
    // The hub's count is compared as a difference, so opportunities counted while the scene was
    // being built don't disturb the loop.
    const int hubBreaksBefore = hub::AdsAll::Instance->OpportunityCount();
    for (int play = 1; play <= 10; ++play) {
        SCOPED_TRACE(play);
        screen->TriggerDown();
        ASSERT_EQ(game->State(), EGameState::Play);
        // The plays score 1, 2, up to 10. The best score read after the loop is 10 and not the sum
        // 55, so the score has to begin again with each play.
        ScoreManager::Instance()->AddScore(play);
        game->GameOver();
        EXPECT_EQ(popUp->IsOpen(), play == 10);
        EXPECT_EQ(ads->InterstitialOpportunityCount(), play == 10 ? 19 : 2 * play);
        // This passes the half-second restart delay; a press before that would leave the game in
        // GameOver.
        Wait(0.6f);
        // The managed restart leaves the game at its cover, which is why the next round opens with
        // a press of its own to start the play.
        screen->TriggerDown(); // restart, with a break offered to the hub first
        EXPECT_EQ(hub::AdsAll::Instance->OpportunityCount(), hubBreaksBefore + play);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BestScore"), 10);
    popUp->RateEnd();
    EXPECT_EQ(ads->InterstitialOpportunityCount(), 20);
}

} // namespace
