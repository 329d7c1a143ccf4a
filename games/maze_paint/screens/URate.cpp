/*
 * Handles two separate ways to a rating. A level end that is a win on a rate level calls the hub's
 * rating window, while the button in the game's own popup opens the store page and hides that
 * popup. Start gathers the managers both ways use and connects the two events.
 */
#include "games/maze_paint/screens/URate.h"

#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/levels/WorldManager.h"
#include "games/maze_paint/store/PlayerAccount.h"

#include "hub/DataGame.h"
#include "hub/HubServices.h"
#include "hub/MyRate.h"

namespace maze_paint {

void URate::Start() {
    if (WorldManager::HasInstance()) {
        _worldManager = WorldManager::GetInstance();
        levelEndSubscription =
            _worldManager->OnLevelEndEvent.Subscribe([this](bool victory) { OnLevelEndEvent(victory); });
    }
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    if (GameConfig::HasInstance())
        _gameConfig = GameConfig::GetInstance();
    if (androidReviewButton) {
        engine::Ref<URate> self = this;
        androidReviewButton->onClick.AddListener([self] {
            if (self)
                self->RateButtonClick();
        });
    }
}

void URate::OnLevelEndEvent(bool victory) {
    // The config is only fetched if it existed at Start; without it no level counts as a rate
    // level.
    if (!victory || !_gameConfig || !_playerAccount)
        return;
    // The stored level is already advanced: it is the won level's number.
    const int level = _playerAccount->CurrentLevel().Value();
    // With the default rate levels, winning level 10 asks for a review and winning level 11 does
    // not.
    if (!_gameConfig->IsRatePopupLevel(level))
        return;
    engine::Log("Request review");
    if (hub::MyRate::instance)
        hub::MyRate::instance->Show();
}

void URate::DisplayAndroidRatePopup() {
    if (androidRatePopup)
        androidRatePopup->Display(true);
}

void URate::RateButtonClick() {
    hub::OpenLink(hub::HubConfig::StoreLink());
    // Display is called directly, not ClosePopup, so the popup hides even before its opening
    // animation has ended, and OnClosePopup does not run.
    if (androidRatePopup)
        androidRatePopup->Display(false);
}

} // namespace maze_paint
