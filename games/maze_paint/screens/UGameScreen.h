#pragma once
// The in-level screen's rewarded skip: the button asks the ad policy for a
// video; the reward path then wins the level. The button shows from the
// level's start until it ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace maze_paint {

class UGameScreen : public engine::Behaviour {
public:
    float skipButtonActivationDelay = 25.0f;
    engine::Ref<engine::Button> skipButton;

    UGameScreen() = default;

    void Start() override;
    void OnSkipButtonClick();
    void ActivateSkipButton();
    void OnGameWin(bool victory);
    void OnRewardedAdClosed(bool shouldReward);

private:
    engine::Subscription levelEndSubscription;
    bool _canUseSkipButton = true;
    bool _rvImpressionSent = false;
};

} // namespace maze_paint
