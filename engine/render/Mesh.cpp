/*
 * Holds geometry as vertex arrays plus sub-meshes, each an index list with its topology. The index
 * setters check the sub-mesh number and the indices against the current vertices, so vertices must
 * be filled in first. A refused call logs an error and leaves the mesh as it was; an accepted one
 * also recomputes the bounds. Normals change only through RecalculateNormals, Clear or direct
 * assignment.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::Create(const std::string& name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    return mesh;
}

std::vector<Color32> Mesh::colors32() const {
    std::vector<Color32> out;
    out.reserve(colors.size());
    for (const Color& c : colors)
        out.emplace_back(c);
    return out;
}

void Mesh::SetColors32(const std::vector<Color32>& values) {
    colors.clear();
    colors.reserve(values.size());
    for (const Color32& c : values)
        colors.push_back(c);
}

// Joins the triangle sub-meshes in order and skips other topologies, so the result does not show
// where one sub-mesh ends.
std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const SubMesh& s : subMeshes)
        if (s.topology == MeshTopology::Triangles)
            all.insert(all.end(), s.indices.begin(), s.indices.end());
    return all;
}

// Triangles come in threes, so 7 indices leave a remainder of 1 and are refused. An empty list
// passes.
bool Mesh::ValidIndices(const std::vector<int>& indices, MeshTopology topology) const {
    const std::size_t group = topology == MeshTopology::Triangles ? 3
                              : topology == MeshTopology::Quads   ? 4
                              : topology == MeshTopology::Lines   ? 2
                                                                  : 1;
    if (indices.size() % group != 0) {
        LogError(Str("Mesh '", name, "': ", indices.size(), " indices is not a multiple of ", group));
        return false;
    }
    // Holds for the vertices of this moment; shortening them later does not check the indices
    // again.
    for (int index : indices)
        if (index < 0 || index >= vertexCount()) {
            LogError(Str("Mesh '", name, "': index ", index, " is outside the ", vertexCount(), " vertices"));
            return false;
        }
    return true;
}

// Replaces one existing sub-mesh and leaves the others; SetSubMeshCount has to make room first.
void Mesh::SetTriangles(const std::vector<int>& indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        LogError(Str("Mesh '", name, "': no sub-mesh ", subMesh));
        return;
    }
    if (!ValidIndices(indices, MeshTopology::Triangles))
        return;
    subMeshes[static_cast<std::size_t>(subMesh)] = {indices, MeshTopology::Triangles};
    RecalculateBounds();
}

// Unlike the overload with a sub-mesh number, this discards every sub-mesh and leaves a single
// one.
void Mesh::SetTriangles(const std::vector<int>& indices) {
    if (!ValidIndices(indices, MeshTopology::Triangles))
        return;
    subMeshes.assign(1, SubMesh{indices, MeshTopology::Triangles});
    RecalculateBounds();
}

// Empty both for a sub-mesh that does not exist and for one of another topology.
std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount())
        return {};
    const SubMesh& s = subMeshes[static_cast<std::size_t>(subMesh)];
    return s.topology == MeshTopology::Triangles ? s.indices : std::vector<int>{};
}

void Mesh::SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        LogError(Str("Mesh '", name, "': no sub-mesh ", subMesh));
        return;
    }
    if (!ValidIndices(indices, topology))
        return;
    subMeshes[static_cast<std::size_t>(subMesh)] = {indices, topology};
    RecalculateBounds();
}

const std::vector<int>& Mesh::GetIndices(int subMesh) const {
    // Static, so the reference returned for a bad number stays valid after the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount())
        return none;
    return subMeshes[static_cast<std::size_t>(subMesh)].indices;
}

MeshTopology Mesh::GetTopology(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount())
        return MeshTopology::Triangles;
    return subMeshes[static_cast<std::size_t>(subMesh)].topology;
}

// At least one sub-mesh remains, even for 0 or a negative count. Shrinking drops the last ones
// with their indices.
void Mesh::SetSubMeshCount(int count) {
    subMeshes.resize(static_cast<std::size_t>(count < 1 ? 1 : count));
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    boneWeights.clear();
    // One empty sub-mesh is left, so sub-mesh 0 can be set straight after clearing. The name is
    // kept.
    subMeshes.assign(1, SubMesh{});
    bounds = Bounds();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // Growing from the first vertex keeps the origin out of the box unless the mesh reaches it.
    Bounds b(vertices.front(), Vector3::zero());
    for (const Vector3& v : vertices)
        b.Encapsulate(v);
    bounds = b;
}

void Mesh::RecalculateNormals() {
    // Sums start at zero for each vertex, as every triangle sharing it adds to them below.
    normals.assign(vertices.size(), Vector3::zero());
    for (const SubMesh& s : subMeshes) {
        if (s.topology != MeshTopology::Triangles)
            continue;
        for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            const int a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            // Vertices may have been shortened since the indices were stored; such triangles are
            // skipped rather than read past the end.
            if (a >= vertexCount() || b >= vertexCount() || c >= vertexCount())
                continue;
            // Unnormalised, so larger faces weigh more.
            const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // A right angle at a with sides 1 and 1 gives a length of 1, with sides 2 and 2 a
            // length of 4, so the second face counts four times at a shared corner.
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (Vector3& n : normals)
        n = n.normalized();
}

} // namespace engine
