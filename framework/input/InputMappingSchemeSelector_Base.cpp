/*
 * Adds this object's name to the active schemes on Awake; a false ShouldSelect removes nothing.
 */
#include "framework/input/InputMappingSchemeSelector_Base.h"

#include "framework/input/InputManager.h"

namespace UniButton {

void InputMappingSchemeSelector_Base::Awake() {
    if (ShouldSelect())
        InputManager::ActivateScheme(name(), true);
}

} // namespace UniButton
