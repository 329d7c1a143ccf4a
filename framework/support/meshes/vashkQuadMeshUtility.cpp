/*
 * Builds four corners from the axis vectors and leaves normals and bounds to the mesh; creation is
 * the same build on a fresh mesh.
 */
#include "framework/support/meshes/vashkQuadMeshUtility.h"

namespace vashk {

void vashkQuadMeshUtility::MakeIntoAQuadMesh(engine::Mesh& mesh, EMeshCreationAxis axis, engine::Vector2 localSize,
                                             engine::Vector2 localOffset) {
    const auto [w, h, n] = vashkMeshCreationUtility::GetMeshCreationAxisVectors(axis);
    const float hx = localSize.x * 0.5f, hy = localSize.y * 0.5f;
    const engine::Vector3 centre = w * localOffset.x + h * localOffset.y;
    mesh.Clear();
    // Low left, high left, high right, low right in width and height, matching the uvs below; this
    // winds both triangles along H x W, the normal. Size (2,1) facing Back gives (-1,-0.5,0),
    // (-1,0.5,0), (1,0.5,0), (1,-0.5,0).
    mesh.vertices = {centre - w * hx - h * hy, centre - w * hx + h * hy, centre + w * hx + h * hy,
                     centre + w * hx - h * hy};
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    // Needs the vertices and triangles set above.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

std::shared_ptr<engine::Mesh> vashkQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis axis, engine::Vector2 localSize,
                                                                   engine::Vector2 localOffset) {
    auto mesh = engine::Mesh::Create();
    MakeIntoAQuadMesh(*mesh, axis, localSize, localOffset);
    return mesh;
}

} // namespace vashk
