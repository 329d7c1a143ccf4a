#pragma once
// Carries one rectangle on a scene object, applied to the object's own
// transform.
#include "framework/input/Rectangle.h"

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace UniButton {

class RectangleShape : public engine::Component {
public:
    engine::Vector2 LocalSize() const { return rectangle.Size(); }
    void SetLocalSize(const engine::Vector2& size) { rectangle.SetSize(size); }
    engine::Vector2 LossyWorldSize() const;

    bool Project(const engine::Camera& camera, const engine::Vector2& screenPoint, engine::Vector3& worldPoint) const;
    bool Contains(const engine::Camera& camera, const engine::Vector2& screenPoint) const;
    Rectangle::PointList GetLocalVertices() const { return rectangle.GetLocalVertices(); }
    Rectangle::PointList GetWorldVertices() const;
    Rectangle::PointList GetScreenAlignedVertices(const engine::Camera* camera) const;
    engine::Rect GetScreenAlignedRectangle(const engine::Camera* camera) const;
    engine::Rect GetViewportAlignedRectangle(const engine::Camera* camera) const;

    // Helper drawing of the outline on the own transform.
    void DrawGizmos() const;

    Rectangle rectangle;
    engine::Color gizmoColor = engine::Color::red();
};

} // namespace UniButton
