#pragma once
// The end-of-game screen: the result, the gem total and the reward; the
// natural break for an interstitial (the rate popup on the fifth screen of a
// visit); a press anywhere on it goes to the next level or restarts.
#include "games/bottle_flip/ui/WindowUI.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <string>

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

namespace bottle_flip {

class FlyingsGems;

class GameOverUI : public WindowUI, public engine::IPointerClickHandler {
public:
    // A property with a getter and a setter.
    static const engine::Ref<GameOverUI>& Instance() { return instance; }
    static void SetInstance(GameOverUI* value) { instance = value; }

    GameOverUI() { screenType = EScreenType::GameOverScreen; }

    // Set in the scene.
    engine::Ref<engine::Animator> fadeAnimator;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::Text> txtHeader;
    engine::Ref<engine::Text> diamondsValueText;
    engine::Ref<engine::Text> gemsLabel;
    engine::Ref<FlyingsGems> flyingGems;

    bool WinStatus = false;

    void OnCreated() override;
    void OnShowBegin() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void OnChangeGems(int gems);
    void OnRewardCollect() {}
    void HideRewardButton();
    void CloseAndProceedToMainMenu();
    void RequestStoreReview() {}

    // The level progress in whole percent, truncated toward zero.
    static int WholePercent(float normalized);

private:
    static engine::Ref<GameOverUI> instance;
    engine::Subscription gemsSubscription;
};

} // namespace bottle_flip
