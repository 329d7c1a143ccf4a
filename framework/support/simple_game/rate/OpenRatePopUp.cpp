/*
 * Opens the popup on each ask, but skips an ask that arrives while it is already open.
 */
#include "framework/support/simple_game/rate/OpenRatePopUp.h"

#include "framework/support/rate/SnakeRateManager.h"

namespace GameFramework::SimpleGame::Rate {

void OpenRatePopUp::Start() {
    listening = UniRate::SnakeRateManager::onAskToRate.Subscribe([this] {
        if (popUp && !popUp->IsOpen())
            popUp->_Open(true);
    });
}

} // namespace GameFramework::SimpleGame::Rate
