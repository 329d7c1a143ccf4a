#pragma once
// Binds the UI button on its object to an overridable click handler.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <cstdint>

namespace GameFramework::SimpleGame {

class MenuButton : public engine::Behaviour {
public:
    MenuButton() = default;
    // A copy binds its own button when it is created.
    MenuButton(const MenuButton& other) : engine::Behaviour(other) {}

    engine::Button* Button() const { return button.get(); }

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnClick() {}
    virtual void OnCreated() {}
    virtual void OnCreatedEnd() {}

private:
    engine::Ref<engine::Button> button;
    std::uint64_t clickListener = 0;
    bool created = false;
};

} // namespace GameFramework::SimpleGame
