#pragma once
// Drives a logical Button from logical input names: a name going down presses
// it, the first frame with none held releases it (a click). A button shared
// with a touch controller must go through a ButtonHubController, since this
// releases it whenever no key is held.
#include "framework/input/Button.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace UniButton {

class KeyButtonController : public engine::Behaviour {
public:
    engine::Ref<Button> controlledButton;
    std::vector<std::string> keys;

    void Cancel();

    void OnEnable() override { OnButtonEnable(); }
    void OnDisable() override { OnButtonDisable(); }
    void Update() override;

private:
    void OnButtonEnable() { buttonEnabled = true; }
    void OnButtonDisable() { Cancel(); }
    void UpdateKey();
    bool IsAtLeastAKeyPressed() const;
    bool IsAtLeastAKeyDown() const;
    void CancelButton();

    bool buttonEnabled = false;
};

} // namespace UniButton
