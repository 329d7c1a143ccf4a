/*
 * Passes a click to the continue manager's AskForContinue; without a manager the click does
 * nothing.
 */
#include "framework/support/simple_game/ContinueButton.h"

#include "framework/support/simple_game/ContinueManager.h"

namespace GameFramework::SimpleGame {

void ContinueButton::OnClick() {
    if (ContinueManager* manager = ContinueManager::Instance())
        manager->AskForContinue();
}

} // namespace GameFramework::SimpleGame
