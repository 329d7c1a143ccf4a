/*
 * Computes tangents in two passes: the triangles first add their uv directions to the vertices
 * they touch, then each vertex turns its sums into one tangent and a sign.
 */
#include "framework/support/meshes/vashkMeshTangentUtility.h"

#include "engine/core/Log.h"

#include <vector>

namespace vashk {

void vashkMeshTangentUtility::CalculateMeshTangents(engine::Mesh& mesh) {
    const std::vector<int> triangles = mesh.triangles();
    const auto& vertices = mesh.vertices;
    const auto& uv = mesh.uv;
    const auto& normals = mesh.normals;
    const std::size_t count = vertices.size();
    // On a mismatch the old tangents stay as they are, since the mesh is written only at the end.
    if (uv.size() != count || normals.size() != count) {
        engine::LogWarning("CalculateMeshTangents : the mesh needs one uv and one normal per vertex");
        return;
    }
    std::vector<engine::Vector3> tan1(count), tan2(count);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const auto i1 = static_cast<std::size_t>(triangles[t]), i2 = static_cast<std::size_t>(triangles[t + 1]),
                   i3 = static_cast<std::size_t>(triangles[t + 2]);
        const engine::Vector3 &p1 = vertices[i1], &p2 = vertices[i2], &p3 = vertices[i3];
        const engine::Vector2 &u1 = uv[i1], &u2 = uv[i2], &u3 = uv[i3];
        const float x1 = p2.x - p1.x, x2 = p3.x - p1.x, y1 = p2.y - p1.y, y2 = p3.y - p1.y, z1 = p2.z - p1.z,
                    z2 = p3.z - p1.z;
        const float s1 = u2.x - u1.x, s2 = u3.x - u1.x, t1 = u2.y - u1.y, t2 = u3.y - u1.y;
        const float determinant = s1 * t2 - s2 * t1;
        // A triangle with no uv area has determinant 0 and adds nothing, which avoids a division
        // by zero. With uvs (0,0), (0,1), (1,1) on positions of the same x and y, r is -1, sdir is
        // (1,0,0) and tdir is (0,1,0).
        const float r = determinant == 0.0f ? 0.0f : 1.0f / determinant;
        const engine::Vector3 sdir{(t2 * x1 - t1 * x2) * r, (t2 * y1 - t1 * y2) * r, (t2 * z1 - t1 * z2) * r};
        const engine::Vector3 tdir{(s1 * x2 - s2 * x1) * r, (s1 * y2 - s2 * y1) * r, (s1 * z2 - s2 * z1) * r};
        for (std::size_t i : {i1, i2, i3}) {
            tan1[i] = tan1[i] + sdir;
            tan2[i] = tan2[i] + tdir;
        }
    }
    std::vector<engine::Vector4> tangents(count);
    for (std::size_t a = 0; a < count; ++a) {
        const engine::Vector3 n = normals[a].normalized();
        // Subtracting the part along n leaves the perpendicular rest.
        const engine::Vector3 t = (tan1[a] - n * engine::Vector3::Dot(n, tan1[a])).normalized();
        // Negative when the summed v direction opposes n x t: with n (0,0,-1), t (1,0,0) and tan2
        // (0,1,0) the dot product is -1, so w is -1.
        const float w = engine::Vector3::Dot(engine::Vector3::Cross(n, t), tan2[a]) < 0.0f ? -1.0f : 1.0f;
        tangents[a] = engine::Vector4{t.x, t.y, t.z, w};
    }
    mesh.tangents = std::move(tangents);
}

} // namespace vashk
