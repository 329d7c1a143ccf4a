/*
 * Draws one line per vertex along its normal, in the mesh's own coordinates with no object
 * transform applied.
 */
#include "framework/support/meshes/vashkMeshGizmosUtility.h"

#include "engine/core/Debug.h"

namespace vashk {

void vashkMeshGizmosUtility::DrawNormalsGizmos(const engine::Mesh* mesh, const engine::Color& color, float size) {
    if (!mesh)
        return;
    // Stops at the shorter array, so a mesh without normals draws nothing.
    const std::size_t count = std::min(mesh->vertices.size(), mesh->normals.size());
    for (std::size_t i = 0; i < count; ++i)
        engine::Debug::DrawLine(mesh->vertices[i], mesh->vertices[i] + mesh->normals[i] * size, color);
}

} // namespace vashk
