#pragma once
// Helper drawing of the framework's shapes as engine debug lines (shown only
// in development builds; nothing calls it during play).
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class Camera;
}

namespace UniButton {

class GizmoUtility {
public:
    // The screen rectangle just beyond the camera's near plane; nothing
    // without a camera.
    static void DrawScreenRectangleGizmo(const engine::Rect& screenRect, const engine::Color& color,
                                         const engine::Camera* camera);
    // Lines between consecutive points, the last joined to the first.
    static void DrawClosedOutline(const std::vector<engine::Vector3>& points, const engine::Color& color);
    // Three crossed lines of the given radius: a sphere's stand-in.
    static void DrawSphere(const engine::Vector3& center, float radius, const engine::Color& color);
};

} // namespace UniButton
