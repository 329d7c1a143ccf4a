#pragma once
// Binds the UI button on its object to an overridable click handler.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <cstdint>

namespace UniUI {

class MenuButton : public engine::Behaviour {
public:
    MenuButton() = default;
    MenuButton(const MenuButton& other) : engine::Behaviour(other) {}

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnClick() {}

private:
    engine::Ref<engine::Button> button;
    std::uint64_t clickListener = 0;
};

} // namespace UniUI
