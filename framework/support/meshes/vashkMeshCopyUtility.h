#pragma once
// Mesh copies: geometry, both uv sets, colours, tangents, normals, skinning
// data, bounds, name and every sub-mesh with its topology.
#include "engine/render/Mesh.h"

#include <memory>

namespace vashk {

class vashkMeshCopyUtility {
public:
    static std::shared_ptr<engine::Mesh> CopyMesh(const engine::Mesh& source);
    static void CopyMesh(const engine::Mesh& source, engine::Mesh& target);
};

} // namespace vashk
