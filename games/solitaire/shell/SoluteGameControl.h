#pragma once
// Measures the screen and the card picture at scene start and fills in the
// shared sizes, so seven cards and their gaps fit any width; sets the table
// camera to one unit per 100 pixels.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Camera;
class Sprite;
} // namespace engine

namespace solitaire {

class SoluteGameControl : public engine::Behaviour {
public:
    static engine::Ref<SoluteGameControl> Instance;

    void Awake() override;
    void InitGameData();
    // The table background hook of the background chooser: nothing to change.
    void ChangeBG(int indexBg) {}

    std::shared_ptr<engine::Sprite> m_SpriteCard;
    float templateScale = 1.0f;
    engine::Ref<engine::Camera> m_Camera;
};

} // namespace solitaire
