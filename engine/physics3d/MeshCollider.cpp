/*
 * Keeps a copy of the mesh's vertices and describes the collider as their convex hull, rebuilding
 * the shape on each setter call.
 */
#include "engine/physics3d/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> value) {
    mesh = std::move(value);
    hullPoints = mesh ? mesh->vertices : std::vector<Vector3>{};
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    convexFlag = value;
    ShapeChanged();
}

Shape3D MeshCollider::Describe() const {
    // The flag is mutable because Describe is const and runs again on every shape build.
    if (!convexFlag && !warned) {
        warned = true;
        LogWarning(Str("MeshCollider on '", name(), "': concave meshes are not supported; using the convex hull"));
    }
    Shape3D shape;
    shape.kind = Shape3D::Kind::ConvexHull;
    shape.points = hullPoints;
    return shape;
}

} // namespace engine
