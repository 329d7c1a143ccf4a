#include "framework/input/TouchZoneBase.h"

namespace UniButton {

engine::Camera* TouchZoneBase::GetCamera() const {
    if (engine::Camera* own = cameraComponent.get())
        return own;
    return engine::Camera::main();
}

bool TouchZoneBase::ContainsScreenPoint(const engine::Vector2& screenPoint) const {
    const engine::Camera* camera = GetCamera();
    return camera && _ContainsScreenPoint(screenPoint, *camera);
}

void TouchZoneBase::DrawGizmos() const {
    if (const engine::Camera* camera = GetCamera())
        DisplayGizmos(*camera);
}

} // namespace UniButton
