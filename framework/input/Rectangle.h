#pragma once
// A centre-based rectangle on the local XY plane of a transform given to each
// operation. Containment is half-open like the engine's Rect: the minimum
// edges are inside, the maximum edges outside.
#include "engine/core/Color.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace UniButton {

class Rectangle {
public:
    using PointList = std::vector<engine::Vector3>;

    int VertexCount() const { return 4; }
    engine::Vector2 Size() const { return {width, height}; }
    void SetSize(const engine::Vector2& size) {
        width = size.x;
        height = size.y;
    }
    engine::Vector2 Extent() const { return Size() * 0.5f; }
    engine::Vector2 Center() const { return {x, y}; }
    engine::Vector2 Left() const { return Center() + engine::Vector2(-width, 0.0f) * 0.5f; }
    engine::Vector2 Right() const { return Center() + engine::Vector2(width, 0.0f) * 0.5f; }
    engine::Vector2 Top() const { return Center() + engine::Vector2(0.0f, height) * 0.5f; }
    engine::Vector2 Bottom() const { return Center() + engine::Vector2(0.0f, -height) * 0.5f; }
    engine::Vector2 TopLeft() const { return Center() + engine::Vector2(-width, height) * 0.5f; }
    engine::Vector2 TopRight() const { return Center() + engine::Vector2(width, height) * 0.5f; }
    engine::Vector2 BottomRight() const { return Center() + engine::Vector2(width, -height) * 0.5f; }
    engine::Vector2 BottomLeft() const { return Center() + engine::Vector2(-width, -height) * 0.5f; }
    engine::Rect GetRect() const { return {x - width * 0.5f, y - height * 0.5f, width, height}; }

    bool Contains(const engine::Vector2& localPoint) const { return GetRect().Contains(localPoint); }
    // (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin): clockwise.
    PointList GetLocalVertices() const;

    static engine::Plane ComputeRectanglePlane(const engine::Transform& transform);
    static engine::Vector2 ProjectIntoLocalSpace(const engine::Transform& transform, const engine::Vector3& worldPoint);
    static engine::Vector3 TransformLocal2DPointIntoWorldSpace(const engine::Transform* transform,
                                                               const engine::Vector2& localPoint);
    bool Contains(const engine::Transform& transform, const engine::Vector3& worldPoint) const;
    bool Raycast(const engine::Transform& transform, const engine::Ray& ray, engine::Vector3& hitPoint,
                 float& distance) const;
    bool Raycast(const engine::Transform& transform, const engine::Ray& ray, engine::Vector3& hitPoint) const;
    bool Raycast(const engine::Transform& transform, const engine::Ray& ray) const;
    bool Contains(const engine::Transform& transform, const engine::Camera& camera,
                  const engine::Vector2& screenPoint) const;
    // Whether the point falls inside; the plane point also when outside
    // (zero when the ray misses the plane).
    bool Project(const engine::Transform& transform, const engine::Camera& camera, const engine::Vector2& screenPoint,
                 engine::Vector3& worldPoint) const;
    PointList GetWorldVertices(const engine::Transform& transform) const;

    // Screen-aligned placement at the transform's position. An empty camera
    // means the main camera; with none at all the answer is false / empty.
    static bool GetScreenAlignedTransformInfos(const engine::Transform& transform, const engine::Camera* camera,
                                               engine::Vector3& center, engine::Vector2& size);
    // Screen coordinates with the origin at the top left, y down; the centre
    // offset does not move it.
    engine::Rect GetScreenAlignedRectangle(const engine::Transform& transform, const engine::Camera* camera) const;
    static engine::Vector3 TransformLocal2DPointIntoScreenAlignedWorldSpace(const engine::Camera& camera,
                                                                            const engine::Vector3& localPoint,
                                                                            const engine::Vector3& screenOrigin,
                                                                            const engine::Vector2& scale);
    PointList GetScreenAlignedVertices(const engine::Transform& transform, const engine::Camera* camera) const;
    void DisplayLinesGizmos(const engine::Transform& transform, const engine::Color& color) const;
    void DisplayScreenAlignedLinesGizmos(const engine::Transform& transform, const engine::Camera* camera,
                                         const engine::Color& color) const;
    static bool GetViewportAlignedTransformInfos(const engine::Transform& transform, const engine::Camera* camera,
                                                 engine::Vector3& center, engine::Vector2& size);
    // Viewport coordinates, origin at the bottom left.
    engine::Rect GetViewportAlignedRectangle(const engine::Transform& transform, const engine::Camera* camera) const;

    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

} // namespace UniButton
