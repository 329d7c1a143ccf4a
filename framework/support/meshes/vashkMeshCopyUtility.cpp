/*
 * Copies a mesh's vertex data, skinning data and sub-meshes into a new mesh or over an existing
 * one. The first form creates the target and leaves the copying to the second.
 */
#include "framework/support/meshes/vashkMeshCopyUtility.h"

namespace vashk {

std::shared_ptr<engine::Mesh> vashkMeshCopyUtility::CopyMesh(const engine::Mesh& source) {
    auto mesh = engine::Mesh::Create();
    CopyMesh(source, *mesh);
    return mesh;
}

void vashkMeshCopyUtility::CopyMesh(const engine::Mesh& source, engine::Mesh& target) {
    // Copying a mesh onto itself must stop here, or Clear would erase the source.
    if (&source == &target)
        return;
    target.Clear();
    // The target is already cleared, so an empty source leaves an empty target, with the source's
    // name not copied.
    if (source.vertices.empty())
        return;
    target.vertices = source.vertices;
    target.uv = source.uv;
    target.uv2 = source.uv2;
    target.colors = source.colors;
    target.tangents = source.tangents;
    target.normals = source.normals;
    target.boneWeights = source.boneWeights;
    target.bindposes = source.bindposes;
    target.bounds = source.bounds;
    target.name = source.name;
    // The count is set before the loop, so each sub-mesh index has its slot when its indices and
    // topology arrive.
    target.SetSubMeshCount(source.subMeshCount());
    for (int i = 0; i < source.subMeshCount(); ++i)
        target.SetIndices(source.GetIndices(i), source.GetTopology(i), i);
    target.RecalculateBounds();
}

} // namespace vashk
