#pragma once
// Logs "On Click : <object> (<class>)" on every click of the button on its
// own object.
#include "framework/input/Button.h"

#include "engine/core/Ref.h"

namespace UniButton {

class uniButton_Debug_OnClick : public engine::Behaviour {
public:
    engine::Ref<Button> button;

    void Awake() override;
    void OnDestroy() override { token.Reset(); }

private:
    void OnEvent();

    engine::Subscription token;
};

} // namespace UniButton
