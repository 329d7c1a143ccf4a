/*
 * Maps the countdown event's flag to a panel index through one helper, which does nothing without
 * an activator.
 */
#include "framework/support/simple_game/ActivatorController_Continue.h"

#include "framework/support/simple_game/ContinueManager.h"

namespace GameFramework::SimpleGame {

void ActivatorController_Continue::Awake() {
    listening = ContinueManager::onContinueCountdownToggle.Subscribe([this](bool running) { Select(running ? 1 : 0); });
    // Gives a defined panel until the first event arrives.
    Select(0);
}

void ActivatorController_Continue::Select(int index) {
    if (activator)
        activator->SetSelectedIndex(index);
}

} // namespace GameFramework::SimpleGame
