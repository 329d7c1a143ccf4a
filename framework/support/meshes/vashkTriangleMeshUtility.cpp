/*
 * Works like the quad builder with three corners: the axis vectors place them, and the mesh
 * derives normals and bounds from the result.
 */
#include "framework/support/meshes/vashkTriangleMeshUtility.h"

namespace vashk {

void vashkTriangleMeshUtility::MakeIntoATriangleMesh(ETriangleType type, engine::Mesh& mesh, EMeshCreationAxis axis,
                                                     engine::Vector2 localSize, engine::Vector2 localOffset) {
    const auto [w, h, n] = vashkMeshCreationUtility::GetMeshCreationAxisVectors(axis);
    const float hx = localSize.x * 0.5f, hy = localSize.y * 0.5f;
    const engine::Vector3 centre = w * localOffset.x + h * localOffset.y;
    mesh.Clear();
    // The equilateral form has equal sides when both sizes are equal: size (1,1) gives about 0.866
    // for all three. Its centroid lies on the offset, while the other form centres its full width
    // and height there.
    if (type == ETriangleType::Equilateral)
        mesh.vertices = {centre - w * (hx * 0.8660254f) - h * (hy * 0.5f), centre + h * hy,
                         centre + w * (hx * 0.8660254f) - h * (hy * 0.5f)};
    else
        mesh.vertices = {centre - w * hx - h * hy, centre + h * hy, centre + w * hx - h * hy};
    mesh.uv = {{0, 0}, {0.5f, 1}, {1, 0}};
    // Left, apex, right winds the same way as the quad.
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

std::shared_ptr<engine::Mesh> vashkTriangleMeshUtility::CreateTriangleMesh(ETriangleType type, EMeshCreationAxis axis,
                                                                           engine::Vector2 localSize,
                                                                           engine::Vector2 localOffset) {
    auto mesh = engine::Mesh::Create();
    MakeIntoATriangleMesh(type, *mesh, axis, localSize, localOffset);
    return mesh;
}

} // namespace vashk
