#pragma once
// A screen area for touch controllers: does this screen point (pixels) lie in
// my area, seen through my camera (or the main camera)? With no camera at all
// every zone answers false.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"

namespace UniButton {

class TouchZoneBase : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cameraComponent;

    // cameraComponent when set and alive, else the main camera (may be null).
    engine::Camera* GetCamera() const;
    bool ContainsScreenPoint(const engine::Vector2& screenPoint) const;
    // Helper drawing of the zone's outline through its camera; nothing
    // without one.
    void DrawGizmos() const;
    virtual void DisplayGizmos(const engine::Camera& camera) const {}

protected:
    virtual bool _ContainsScreenPoint(const engine::Vector2& screenPoint, const engine::Camera& camera) const = 0;
};

} // namespace UniButton
