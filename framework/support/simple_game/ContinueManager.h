#pragma once
// One continue per play: after a game over a countdown runs; the continue
// button asks the hub for a rewarded video (or continues at once when the
// scene has no AdsManager), and the reward resumes the play. When the
// countdown runs out, or no continue can be offered, the game over is
// confirmed. The hub's reward path reaches Continue through its reward
// targets (game index 6).
#include "framework/support/game/GameBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace GameFramework::SimpleGame {

class ContinueManager : public GameBehaviour {
public:
    int maxContinueByPlay = 1;
    float continueCountdownDuration = 5.0f;

    static engine::Event<> onContinue;
    static engine::Event<bool> onContinueCountdownToggle;
    static engine::Event<> onGameOverConfirmed;

    static ContinueManager* Instance() { return instance.get(); }

    // No AdsManager: always; else whether the hub has a rewarded video ready
    // (which also asks for one); no hub: never.
    bool CanContinue() const;
    bool CountdownInProgress() const { return continueCountdownInProgress; }
    float CountdownRemainingTime() const { return continueCountdownRemainingTime; }
    int ContinueUsedThisPlay() const { return continueUsedThisPlay; }

    void AskForContinue();
    // Grants the continue asked for; anything else is logged and ignored.
    void Continue();
    void StopCountdown();
    void OnRewardedAdEnd(bool success);

    void Update() override;

protected:
    void OnGameOver() override;
    void OnLoadGame() override;
    void OnLoadGameEnd() override;
    void OnCreated() override;
    void OnCreatedEnd() override;

private:
    void ToggleCountdown(bool running);
    void ConfirmGameOver() { onGameOverConfirmed.Raise(); }

    static engine::Ref<ContinueManager> instance;
    bool continueCountdownInProgress = false;
    float continueCountdownRemainingTime = 0.0f;
    int continueUsedThisPlay = 0;
    bool continueAsked = false;
};

} // namespace GameFramework::SimpleGame
