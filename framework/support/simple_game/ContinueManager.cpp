/*
 * Decides after a game over whether the play may go on. OnGameOver either confirms the game over
 * or starts a countdown that Update runs down; a click before zero reaches AskForContinue, which
 * stops the countdown and sets continueAsked. Continue then needs that flag and a game that is
 * still over, whether it is called directly, through the hub's reward target or from
 * OnRewardedAdEnd. Loading a game clears the count and the flag.
 */
#include "framework/support/simple_game/ContinueManager.h"

#include "framework/support/ads/AdsManager.h"
#include "framework/support/game/Game.h"

#include "hub/AdsAll.h"
#include "hub/MainAll.h"
#include "hub/RewardTargets.h"

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"

namespace GameFramework::SimpleGame {

engine::Event<> ContinueManager::onContinue;
engine::Event<bool> ContinueManager::onContinueCountdownToggle;
engine::Event<> ContinueManager::onGameOverConfirmed;
engine::Ref<ContinueManager> ContinueManager::instance;

void ContinueManager::OnCreated() {
    // A later duplicate returns before registering, so it adds no reward target of its own.
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    hub::RewardTargets::Register(hub::MainAll::_PlaySnake, this, [this] { Continue(); });
}

void ContinueManager::OnCreatedEnd() {
    hub::RewardTargets::Unregister(hub::MainAll::_PlaySnake, this);
    if (instance.get() == this)
        instance.reset();
}

bool ContinueManager::CanContinue() const {
    if (!UniAds::AdsManager::Instance())
        return true;
    hub::AdsAll* policy = hub::AdsAll::Instance.get();
    return policy && policy->CheckVideoAvailable();
}

void ContinueManager::ToggleCountdown(bool running) {
    continueCountdownInProgress = running;
    onContinueCountdownToggle.Raise(continueCountdownInProgress);
}

void ContinueManager::OnGameOver() {
    continueAsked = false;
    // With a maximum of 1, the first game over has 0 < 1 and may count down; after one Continue, 1
    // >= 1 confirms at once.
    if (!CanContinue() || continueUsedThisPlay >= maxContinueByPlay) {
        ConfirmGameOver();
        return;
    }
    continueCountdownRemainingTime = continueCountdownDuration;
    ToggleCountdown(true);
}

void ContinueManager::Update() {
    if (!continueCountdownInProgress)
        return;
    continueCountdownRemainingTime -= engine::Time::deltaTime();
    if (continueCountdownRemainingTime <= 0.0f) {
        // Stopped before confirming, so the next Update returns early and the game over is
        // confirmed once.
        ToggleCountdown(false);
        ConfirmGameOver();
    }
}

void ContinueManager::AskForContinue() {
    if (!continueCountdownInProgress)
        return;
    ToggleCountdown(false);
    // Set before either path, since Continue grants nothing without it.
    continueAsked = true;
    if (!UniAds::AdsManager::Instance()) {
        Continue();
        return;
    }
    if (hub::AdsAll* policy = hub::AdsAll::Instance.get())
        policy->ShowVideo();
    else
        engine::LogWarning("ContinueManager : no ad policy to show a video");
}

void ContinueManager::Continue() {
    Game* game = Game::Instance();
    if (!continueAsked || !game || !game->IsGameOver()) {
        engine::Log("ContinueManager : no continue was asked for, nothing granted");
        return;
    }
    // Cleared first, so a second reward for the same ask is refused and cannot count twice.
    continueAsked = false;
    continueCountdownInProgress = false;
    ++continueUsedThisPlay;
    onContinueCountdownToggle.Raise(false);
    game->CancelGameOver();
    engine::Log("Continue");
    onContinue.Raise();
}

void ContinueManager::StopCountdown() {
    if (continueCountdownInProgress)
        ToggleCountdown(false);
}

void ContinueManager::OnRewardedAdEnd(bool success) {
    if (success)
        Continue();
    else
        ConfirmGameOver();
}

void ContinueManager::OnLoadGame() {
    // Raises the toggle event without confirming the game over, unlike OnLoadGameEnd, which
    // confirms one still counting down.
    StopCountdown();
    continueUsedThisPlay = 0;
    continueAsked = false;
}

void ContinueManager::OnLoadGameEnd() {
    continueAsked = false;
    if (continueCountdownInProgress) {
        ToggleCountdown(false);
        ConfirmGameOver();
    }
}

} // namespace GameFramework::SimpleGame
