#pragma once
// Per-vertex tangents from the first uv set, accumulated over triangles and
// made perpendicular to the normals; w is the handedness sign.
#include "engine/render/Mesh.h"

namespace vashk {

class vashkMeshTangentUtility {
public:
    static void CalculateMeshTangents(engine::Mesh& mesh);
};

} // namespace vashk
