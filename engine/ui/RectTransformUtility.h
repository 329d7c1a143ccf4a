#pragma once
// Screen-space questions about rect transforms. `camera` is the camera the
// canvas is seen through; pass null for overlay canvases (a camera passed
// for an overlay canvas's rect is ignored, since canvas space is already
// screen pixels there).
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <array>

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(Camera* camera, const Vector3& world);
    // The rect's corners on screen (bottom-left origin), in corner order;
    // false when a corner is behind the camera.
    static bool ScreenCorners(const RectTransform& rect, Camera* camera, std::array<Vector2, 4>& out);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Camera* camera = nullptr);
    // The point in the rect's local space (on its plane) under the screen
    // point; false when the ray misses the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                   Vector3& worldPoint);
    // Whether a point lies inside (or on the edge of) a convex quad.
    static bool QuadContains(const std::array<Vector2, 4>& quad, Vector2 point);
    // The camera a rect's canvas is seen through (null for overlay).
    static Camera* CameraFor(const RectTransform& rect);
};

} // namespace engine
