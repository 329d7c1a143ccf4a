/*
 * Picks the camera once for each test and hands it to the derived zone, so an override of
 * _ContainsScreenPoint gets an existing camera and need not check for one.
 */
#include "framework/input/TouchZoneBase.h"

#include "engine/core/Log.h"

namespace UniButton {

engine::Camera* TouchZoneBase::GetCamera() const {
    if (engine::Camera* own = cameraComponent.get())
        return own;
    return engine::Camera::main();
}

bool TouchZoneBase::ContainsScreenPoint(const engine::Vector2& screenPoint) const {
    const engine::Camera* camera = GetCamera();
    if (!camera) {
        // The static flag is shared by all zones: only the first one without a camera logs.
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::LogWarning(engine::Str(name(), " (", TypeName(), ") : no camera; the zone contains no point"));
        }
        return false;
    }
    return _ContainsScreenPoint(screenPoint, *camera);
}

void TouchZoneBase::DrawGizmos() const {
    if (const engine::Camera* camera = GetCamera())
        DisplayGizmos(*camera);
}

} // namespace UniButton
