#pragma once
// A star's toggle: turning it on chooses that star, once per showing.
#include "framework/support/simple_game/ToggleButton.h"

#include "engine/core/Ref.h"

namespace GameFramework::SimpleGame::Rate {

class Star;

class SelectStarButton : public ToggleButton {
public:
    engine::Ref<Star> star;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnValueChange(bool value) override;
};

} // namespace GameFramework::SimpleGame::Rate
