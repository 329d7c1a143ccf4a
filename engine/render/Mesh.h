#pragma once
// Geometry made in code: vertices with optional normals, colours and uvs,
// and index lists per sub-mesh. Front faces wind clockwise seen from the
// front (left-handed), so their normal is Cross(b - a, c - a).
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class MeshTopology { Triangles, Quads, Lines, LineStrip, Points };

struct BoneWeight {
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
};

class Mesh {
public:
    static std::shared_ptr<Mesh> Create(const std::string& name = "");

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    Bounds bounds;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    std::vector<Color32> colors32() const;
    void SetColors32(const std::vector<Color32>& values);

    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles() const;
    // Replaces sub-mesh 0 and drops the others.
    void SetTriangles(const std::vector<int>& indices);
    // Indices outside the vertices, or a count not a multiple of three, log
    // an error and change nothing. Recalculates bounds.
    void SetTriangles(const std::vector<int>& indices, int subMesh);
    std::vector<int> GetTriangles(int subMesh) const;
    void SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh);
    const std::vector<int>& GetIndices(int subMesh) const;
    MeshTopology GetTopology(int subMesh) const;
    int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
    void SetSubMeshCount(int count);

    void Clear();
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of its faces'.
    void RecalculateNormals();

private:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };
    bool ValidIndices(const std::vector<int>& indices, MeshTopology topology) const;
    std::vector<SubMesh> subMeshes{SubMesh{}};
};

} // namespace engine
