#pragma once
// One quad facing an axis, centred on the local offset (in the face's width
// and height directions).
#include "framework/support/meshes/vashkMeshCreationUtility.h"

#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace vashk {

class vashkQuadMeshUtility {
public:
    static void MakeIntoAQuadMesh(engine::Mesh& mesh, EMeshCreationAxis axis, engine::Vector2 localSize = {1, 1},
                                  engine::Vector2 localOffset = {0, 0});
    static std::shared_ptr<engine::Mesh> CreateQuadMesh(EMeshCreationAxis axis, engine::Vector2 localSize = {1, 1},
                                                        engine::Vector2 localOffset = {0, 0});
};

} // namespace vashk
