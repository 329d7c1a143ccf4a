/*
 * Answers both button queries by asking the engine for one key code at each call, keeping no press
 * state; the code starts as None.
 */
#pragma once
// A key.
#include "framework/input/InputButtonMapping.h"

#include "engine/input/Input.h"

namespace UniButton {

class InputButtonMapping_KeyCode : public InputButtonMapping {
public:
    engine::KeyCode keyCode = engine::KeyCode::None;

    bool GetButton() const override { return engine::Input::GetKey(keyCode); }

protected:
    bool _GetButtonDown() const override { return engine::Input::GetKeyDown(keyCode); }
};

} // namespace UniButton
