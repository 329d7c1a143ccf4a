#pragma once
// A stored on/off switch on a button: the key `prefName` holds 0 for on and
// 1 for off; each click flips it and swaps the sprite.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace taxi {

class ToggleButton : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> imgToggleOn;
    std::shared_ptr<engine::Sprite> imgToggleOff;
    engine::Ref<engine::Button> btnToggle;
    std::string prefName;
    bool isToggleOn = true;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Store();
};

} // namespace taxi
