#pragma once
// A Polygon2D on the local XY plane of a transform (without one, on the world
// plane z = 0): screen points seen through a camera, other polygons, push
// vectors and world vertices. A point that a projection camera cannot bring
// onto the plane (a ray parallel to it, or meeting it behind the camera) is
// never inside.
#include "framework/input/Polygon2D.h"

#include "engine/core/Color.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {
class Camera;
}

namespace UniButton {

class Polygon2DWithTransform {
public:
    using PointList = std::vector<engine::Vector3>;

    Polygon2DWithTransform() = default;
    explicit Polygon2DWithTransform(EPolygonPrimitive primitive) : polygon2D(primitive) {}

    int VertexCount() const { return polygon2D.VertexCount(); }
    void ClearVertices() { polygon2D.Clear(); }
    void AddLocalVertex(const engine::Vector2& localPoint) { polygon2D.AddVertex(localPoint); }
    // Dropped onto the plane along the transform's local z.
    void AddVertex(const engine::Vector3& worldPoint);
    // The point is in the relative transform's space (empty: world space).
    void AddVertex(const engine::Vector3& point, const engine::Transform* relativeTransform);
    engine::Vector3 GetVertex(int index) const;
    PointList GetVertices() const;
    engine::Vector3 TransformLocal2DPointIntoWorldSpace(const engine::Vector2& localPoint) const;

    // With a projection camera the point is first moved along its camera ray
    // onto the plane; false when that ray misses the plane.
    bool ProjectIntoLocalSpace(const engine::Vector3& worldPoint, const engine::Camera* projectionCamera,
                               engine::Vector2& localPoint) const;
    engine::Vector2 ProjectIntoLocalSpace(const engine::Vector3& worldPoint) const;
    bool ProjectLocalPositionIntoPolygonPlane(const engine::Vector3& localPosition,
                                              const engine::Camera* projectionCamera, engine::Vector3& projected) const;

    engine::Plane ComputePlane() const;
    bool RaycastPolygonPlane(const engine::Ray& ray, engine::Vector3& hitPoint, float& distance) const;
    bool RaycastPolygonPlane(const engine::Ray& ray, engine::Vector3& hitPoint) const;
    bool RaycastPolygonPlane(const engine::Ray& ray, float& distance) const;
    bool Raycast(const engine::Ray& ray, engine::Vector3& hitPoint, float& distance) const;
    bool Raycast(const engine::Ray& ray, engine::Vector3& hitPoint) const;
    bool Raycast(const engine::Ray& ray) const;

    // The touch-zone test: the camera's view ray through the screen point.
    bool ContainsAsConvex(const engine::Vector2& screenPoint, const engine::Camera& screenCamera) const;
    bool ContainsAsConvex(const engine::Vector3& worldPoint, const engine::Camera* projectionCamera) const;
    // Every point inside (true for none).
    bool ContainsAsConvex(const PointList& worldPoints, const engine::Camera* projectionCamera) const;
    // Some point inside (false for none).
    bool ContainsAtLeastAPointAsConvex(const PointList& worldPoints, const engine::Camera* projectionCamera) const;
    bool ContainsAsConvex(const Polygon2DWithTransform& other, const engine::Camera* projectionCamera) const;
    bool ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& other,
                                       const engine::Camera* projectionCamera) const;

    // Vertices that cannot be projected are left out.
    Polygon2D::VertexList GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& other,
                                                         const engine::Camera* projectionCamera) const;
    bool Overlaps(const Polygon2DWithTransform& other, const engine::Camera* projectionCamera) const;
    engine::Vector3 ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                             const engine::Camera* projectionCamera) const;
    engine::Vector3 ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other, float thickness,
                                                             const engine::Camera* projectionCamera) const;
    engine::Vector3
    ComputePushVectorAlongALocalDirectionToGetInsidePolygon(const engine::Vector3& localDirection,
                                                            const Polygon2DWithTransform& other,
                                                            const engine::Camera* projectionCamera) const;

    engine::Vector3 ComputeLocalMin() const { return polygon2D.ComputeMin(); }
    engine::Vector3 ComputeLocalMax() const { return polygon2D.ComputeMax(); }
    float ComputeLocalWidth() const { return polygon2D.ComputeWidth(); }
    float ComputeLocalHeight() const { return polygon2D.ComputeHeight(); }
    engine::Vector2 ComputeLocalSize() const { return polygon2D.ComputeSize(); }

    // The ray and the hit are in the referential's space; directions go
    // through the full linear transforms, so scaled polygons are hit right.
    bool RaycastPerimeter(const engine::Ray& rayInReferential, const engine::Transform& referential,
                          engine::Vector3& hitPoint) const;

    // Helper drawing, in this order when asked: the transform's axes, the
    // outline, the vertices.
    void DisplayGizmos(bool drawLines, bool drawVertices, bool drawTransform, const engine::Color& lineColor,
                       const engine::Color& vertexColor, float vertexSize) const;
    void DisplayTransformGizmos() const;
    void DisplayLinesGizmos(const engine::Color& color) const;
    void DisplayVerticesGizmos(const engine::Color& color, float size) const;
    static void DrawNormalGizmo(const engine::Vector3& position, const engine::Vector3& normal,
                                const engine::Color& color);

    engine::Ref<engine::Transform> polygonXYPlaneTransform;
    Polygon2D polygon2D;
};

} // namespace UniButton
