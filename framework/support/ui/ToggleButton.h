#pragma once
// Binds the UI toggle on its object to an overridable value-change handler.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

#include <cstdint>

namespace UniUI {

class ToggleButton : public engine::Behaviour {
public:
    ToggleButton() = default;
    ToggleButton(const ToggleButton& other) : engine::Behaviour(other) {}

    engine::Toggle* Button() const { return button.get(); }

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnValueChange(bool value) {}
    virtual void OnAwake() {}

private:
    engine::Ref<engine::Toggle> button;
    std::uint64_t changeListener = 0;
    bool listening = false;
};

} // namespace UniUI
