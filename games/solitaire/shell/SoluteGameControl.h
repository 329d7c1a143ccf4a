#pragma once
// Measures the screen and the card picture at scene start and fills in the
// shared sizes, so seven cards and their gaps fit any width; sets the table
// camera to one unit per 100 pixels.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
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
    // Shows background `indexBg` (the camera's clear colour) when it exists.
    void ChangeBG(int indexBg);
    static constexpr int BACKGROUNDS = 3;
    static engine::Color BackgroundColour(int index);

    std::shared_ptr<engine::Sprite> m_SpriteCard;
    float templateScale = 1.0f;
    engine::Ref<engine::Camera> m_Camera;
};

} // namespace solitaire
