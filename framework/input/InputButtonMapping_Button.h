/*
 * Answers both button queries by passing buttonName to the engine's input at each call, so it
 * keeps no press state and a changed name takes effect at once.
 */
#pragma once
// A named platform button.
#include "framework/input/InputButtonMapping.h"

#include "engine/input/Input.h"

#include <string>

namespace UniButton {

class InputButtonMapping_Button : public InputButtonMapping {
public:
    std::string buttonName;

    bool GetButton() const override { return engine::Input::GetButton(buttonName); }

protected:
    bool _GetButtonDown() const override { return engine::Input::GetButtonDown(buttonName); }
};

} // namespace UniButton
