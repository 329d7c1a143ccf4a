#pragma once
// The options menu, opened and closed through its activator (0 closed, 1
// open). It is closed whenever its object is enabled or disabled.
#include "framework/support/activation/Activator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameFramework::SimpleGame {

class OptionsMenu : public engine::Behaviour {
public:
    engine::Ref<UniActivation::Activator> activator;

    bool IsOpen() const { return open; }
    void SetOpen(bool value);
    void ToggleOpen() { SetOpen(!open); }
    void Open(bool value) {
        if (value != open)
            SetOpen(value);
    }
    void Open() { Open(true); }
    void Close() { Open(false); }

    void OnEnable() override { SetOpen(false); }
    void OnDisable() override {
        if (open)
            SetOpen(false);
    }

private:
    bool open = false;
};

} // namespace GameFramework::SimpleGame
