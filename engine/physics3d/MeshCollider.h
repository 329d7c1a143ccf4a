#pragma once
// The convex hull of a mesh's vertices. Concave meshes are not simulated as
// such: a collider with convex off logs a warning once and uses the hull too.
#include "engine/physics3d/Collider.h"

#include <memory>

namespace engine {

class Mesh;

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh; }
    // The hull is taken from the vertices at this call; set the mesh again after editing it.
    void SetSharedMesh(std::shared_ptr<Mesh> value);
    bool convex() const { return convexFlag; }
    void SetConvex(bool value);

protected:
    Shape3D Describe() const override;

private:
    std::shared_ptr<Mesh> mesh;
    std::vector<Vector3> hullPoints;
    bool convexFlag = true;
    mutable bool warned = false;
};

} // namespace engine
