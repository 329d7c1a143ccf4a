#pragma once
// An on/off button showing one of two sprites. Setting IsOn redraws and
// raises onValueChangedEvent every time, also when the value did not change.
#include "helpers/TemplateEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Sprite;
} // namespace engine

namespace helpers {

class UToggleButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> targetImage;
    std::shared_ptr<engine::Sprite> onSprite;
    std::shared_ptr<engine::Sprite> offSprite;
    TemplateEvent<bool> onValueChangedEvent;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void ToggleValue() { SetIsOn(!_isOn); }
    void UpdateUI();

    void Start() override;

private:
    bool _isOn = false;
};

} // namespace helpers
