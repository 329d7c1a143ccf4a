#pragma once
// The camera that shows the interface's own models and effects (the shop's
// bottles, the flying gems) in front of the screens: it sees only the "UI"
// layer, draws after the canvases and keeps an overlay canvas's space, where
// a unit is a screen pixel, fitted to the screen every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace bottle_flip {

class UiModelCamera : public engine::Behaviour {
public:
    // Far enough back that a model standing out of the canvas plane by its
    // own size stays between the clip planes.
    static constexpr float DISTANCE = 1000.0f;

    engine::Ref<engine::Camera> thisCamera;
    void LateUpdate() override;
    // Places the camera over the screen as it is now.
    void Fit();

    // A camera object set up this way, under `parent` (or at the root).
    static engine::GameObject* Create(engine::Transform* parent = nullptr);
};

} // namespace bottle_flip
