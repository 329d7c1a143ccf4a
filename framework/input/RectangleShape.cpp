/*
 * Answers size, hit and outline questions about one rectangle placed on a scene object. The world
 * size is worked out here; the other methods pass the object's own transform to the rectangle,
 * which does the geometry. Nothing is cached, so a change to the rectangle or the transform shows
 * in the next call.
 */
#include "framework/input/RectangleShape.h"

#include "engine/core/Transform.h"

namespace UniButton {

// Multiplies width by the x scale and height by the y scale and leaves z out: scale (2, 3, 1) on a
// 4 by 5 rectangle gives (8, 15). A negative scale gives a negative size.
engine::Vector2 RectangleShape::LossyWorldSize() const {
    const engine::Vector3 scale = transform()->lossyScale();
    return {scale.x * rectangle.width, scale.y * rectangle.height};
}

bool RectangleShape::Project(const engine::Camera& camera, const engine::Vector2& screenPoint,
                             engine::Vector3& worldPoint) const {
    return rectangle.Project(*transform(), camera, screenPoint, worldPoint);
}

bool RectangleShape::Contains(const engine::Camera& camera, const engine::Vector2& screenPoint) const {
    return rectangle.Contains(*transform(), camera, screenPoint);
}

Rectangle::PointList RectangleShape::GetWorldVertices() const {
    return rectangle.GetWorldVertices(*transform());
}

Rectangle::PointList RectangleShape::GetScreenAlignedVertices(const engine::Camera* camera) const {
    return rectangle.GetScreenAlignedVertices(*transform(), camera);
}

engine::Rect RectangleShape::GetScreenAlignedRectangle(const engine::Camera* camera) const {
    return rectangle.GetScreenAlignedRectangle(*transform(), camera);
}

engine::Rect RectangleShape::GetViewportAlignedRectangle(const engine::Camera* camera) const {
    return rectangle.GetViewportAlignedRectangle(*transform(), camera);
}

void RectangleShape::DrawGizmos() const {
    rectangle.DisplayLinesGizmos(*transform(), gizmoColor);
}

} // namespace UniButton
