/*
 * Shows or hides the popup and reports the end of an ask once.
 */
#include "framework/support/simple_game/rate/RatePopUp.h"

#include "framework/support/rate/SnakeRateManager.h"

namespace GameFramework::SimpleGame::Rate {

void RatePopUp::Awake() {
    if (!created) {
        created = true;
        _Open(false);
    }
}

void RatePopUp::_Open(bool value) {
    open = value;
    // An _Open that comes before Awake sets this, so that Awake does not close the popup again.
    created = true;
    if (value)
        askPending = true;
    if (activator)
        activator->SetSelectedIndex(value ? 1 : 0);
}

void RatePopUp::RateEnd() {
    _Open(false);
    if (!askPending)
        return;
    // Cleared before the call, so a nested RateEnd cannot report twice.
    askPending = false;
    if (UniRate::SnakeRateManager* manager = UniRate::SnakeRateManager::Instance())
        manager->NotifyHandleAskRateEnd();
}

} // namespace GameFramework::SimpleGame::Rate
