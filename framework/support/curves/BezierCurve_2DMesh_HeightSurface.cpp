/*
 * Builds the strip as rows of n vertices, one vertex per curve point in each row, and joins
 * neighbouring rows with quads. Rebuild does the whole job. Awake and Update look up the
 * MeshFilter before calling it, and the same mesh object is cleared and refilled on later runs.
 * Row order matters throughout, because the quad indices and the colour fills both rely on it.
 */
#include "framework/support/curves/BezierCurve_2DMesh_HeightSurface.h"

#include "framework/support/meshes/ProceduralMeshUtility.h"

#include "engine/core/GameObject.h"

namespace vashk {

void BezierCurve_2DMesh_HeightSurface::Awake() {
    meshFilter = GetComponent<engine::MeshFilter>();
    Rebuild();
}

void BezierCurve_2DMesh_HeightSurface::Update() {
    meshFilter = GetComponent<engine::MeshFilter>();
    Rebuild();
}

void BezierCurve_2DMesh_HeightSurface::Rebuild() {
    if (!bezierCurve || !meshFilter)
        return;
    if (mesh)
        mesh->Clear();
    else
        mesh = engine::Mesh::Create();

    // The points are brought into this object's local space, so bottomHeight and skinThickness are
    // local measures too.
    std::vector<engine::Vector3> curve = bezierCurve->ComputeVertices();
    for (engine::Vector3& vertex : curve)
        vertex = transform()->InverseTransformPoint(vertex);
    const int n = static_cast<int>(curve.size());
    const float s = skinThickness;
    const bool skin = s != 0.0f;

    std::vector<engine::Vector3> vertices;
    vertices.reserve(static_cast<std::size_t>(n * (skin ? 3 : 2)));
    auto row = [&](auto make) {
        for (const engine::Vector3& c : curve)
            vertices.push_back(make(c));
    };
    // The higher row goes first whichever sign skinThickness has: a positive skin precedes the
    // curve row, a negative one follows it. This keeps the winding the same for both signs.
    const engine::Vector3 skinOffset{0, s, 0};
    if (s > 0.0f)
        row([&](const engine::Vector3& c) { return c + skinOffset; });
    row([](const engine::Vector3& c) { return c; });
    if (s < 0.0f)
        row([&](const engine::Vector3& c) { return c + skinOffset; });
    row([&](const engine::Vector3& c) { return engine::Vector3{c.x, bottomHeight, c.z}; });

    // Each pair of neighbouring points needs 6 indices per quad: 4 points with a skin give 3 * 12
    // = 36. Fewer than two points give no triangles.
    std::vector<int> triangles(static_cast<std::size_t>(n > 1 ? (n - 1) * (skin ? 12 : 6) : 0));
    int start = 0;
    for (int i = 0; i + 1 < n; ++i) {
        ProceduralMeshUtility::AddQuad(triangles, start, i, i + 1, n + i + 1, n + i, 0, flip);
        if (skin)
            ProceduralMeshUtility::AddQuad(triangles, start, n + i, n + i + 1, 2 * n + i + 1, 2 * n + i, 0, flip);
    }

    mesh->vertices = std::move(vertices);
    mesh->SetTriangles(triangles);
    if (vertexColorMode != EVertexColorMode::None) {
        std::vector<engine::Color32> colors;
        // The local vertices vector has been moved from by now, so the count comes from the mesh.
        colors.reserve(mesh->vertices.size());
        auto fill = [&](const engine::Color& color) {
            colors.insert(colors.end(), static_cast<std::size_t>(n), color);
        };
        if (vertexColorMode == EVertexColorMode::Uniform)
            colors.assign(mesh->vertices.size(), uniformColor);
        else {
            if (skin)
                fill(skinColor);
            fill(topColor);
            fill(bottomColor);
        }
        mesh->SetColors32(colors);
    }
    mesh->RecalculateNormals();
    mesh->name = bezierCurve->gameObject()->name + "_HeightSurface";
    meshFilter->sharedMesh = mesh;
}

} // namespace vashk
