#pragma once
// One triangle facing an axis, apex on the height direction, centred on the
// local offset.
#include "framework/support/meshes/vashkMeshCreationUtility.h"

#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace vashk {

enum class ETriangleType { Isoceles = 0, Equilateral = 1 };

class vashkTriangleMeshUtility {
public:
    static void MakeIntoATriangleMesh(ETriangleType type, engine::Mesh& mesh, EMeshCreationAxis axis,
                                      engine::Vector2 localSize = {1, 1}, engine::Vector2 localOffset = {0, 0});
    static std::shared_ptr<engine::Mesh> CreateTriangleMesh(ETriangleType type, EMeshCreationAxis axis,
                                                            engine::Vector2 localSize = {1, 1},
                                                            engine::Vector2 localOffset = {0, 0});
};

} // namespace vashk
