#pragma once
// Puts its sprite on its own sprite renderer (speech bubbles).
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace taxi {

class SpriteChanger : public engine::Behaviour {
public:
    SpriteChanger();
    SpriteChanger(const SpriteChanger& other) = default;

    std::shared_ptr<engine::Sprite> sprite;

    void ChangeSprite();
};

} // namespace taxi
