#pragma once
// The built-in shapes, at the common engines' sizes: cube 1 x 1 x 1, sphere
// diameter 1, cylinder and capsule 2 tall and 1 across, plane 10 x 10 in xz
// facing up, quad 1 x 1 in xy facing -z (towards a default camera).
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class PrimitiveMesh {
public:
    static std::shared_ptr<Mesh> Create(PrimitiveType type);
    // An object with a MeshFilter and a MeshRenderer (no collider).
    static GameObject* CreateObject(PrimitiveType type, const std::string& name, Transform* parent = nullptr);
};

} // namespace engine
