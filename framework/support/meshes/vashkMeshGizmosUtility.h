#pragma once
// Debug drawing of a mesh's normals (development builds show debug lines).
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace vashk {

class vashkMeshGizmosUtility {
public:
    static void DrawNormalsGizmos(const engine::Mesh* mesh, const engine::Color& color, float size);
};

} // namespace vashk
