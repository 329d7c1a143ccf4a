#pragma once
// Asks for a review after a won rate level (10, 40, 70, ... by default), and
// holds the game's own review popup, whose button opens the app's store page.
#include "games/maze_paint/screens/UAnimatedPopup.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace maze_paint {

class GameConfig;
class PlayerAccount;
class WorldManager;

class URate : public engine::Behaviour {
public:
    engine::Ref<UAnimatedPopup> androidRatePopup;
    engine::Ref<engine::Button> androidReviewButton;

    URate() = default;
    URate(const URate& other)
        : Behaviour(other), androidRatePopup(other.androidRatePopup), androidReviewButton(other.androidReviewButton) {}

    void Start() override;
    void OnLevelEndEvent(bool victory);
    // For scene bindings; no code calls it.
    void DisplayAndroidRatePopup();
    void RateButtonClick();

private:
    engine::Ref<PlayerAccount> _playerAccount;
    engine::Ref<GameConfig> _gameConfig;
    engine::Ref<WorldManager> _worldManager;
    engine::Subscription levelEndSubscription;
};

} // namespace maze_paint
