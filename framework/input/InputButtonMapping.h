#pragma once
// One physical source behind a logical input name: held, went down this
// frame (with optional repeats while held, in unscaled time) and an axis
// value. The subclasses read a key, a named platform button or an axis.
#include "engine/core/Behaviour.h"

namespace UniButton {

class InputButtonMapping : public engine::Behaviour {
public:
    bool repeat = false;
    float repeatDelay = 0.01f;

    bool GetButtonDown() const { return _GetButtonDown() || triggerRepeat; }
    virtual bool GetButton() const { return false; }
    virtual float GetAxisValue() const { return 0.0f; }

    void Update() override { UpdateRepeat(); }

protected:
    virtual bool _GetButtonDown() const { return false; }
    void UpdateRepeat();

private:
    float repeatRemainingTime = 0.0f;
    bool triggerRepeat = false;
};

} // namespace UniButton
