/*
 * Offers vertex-colour fills for whole colours, alpha alone or grey level alone. For repeated
 * fills, create a buffer once with CreateVertexColorBuffer and pass it to the buffer overload;
 * create it again when the vertex count changes.
 */
#pragma once
// Vertex-colour fills.
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace vashk {

class vashkMeshColorUtility {
public:
    static void SetVertexColor(engine::Mesh& mesh, const engine::Color& color);
    static void SetVertexColor(engine::Mesh& mesh, const engine::Color& color, std::vector<engine::Color>& buffer);
    static void SetVertexColorAlpha(engine::Mesh* mesh, float alpha);
    static void SetVertexColorIntensity(engine::Mesh* mesh, float intensity);
    static std::vector<engine::Color> CreateVertexColorBuffer(const engine::Mesh& mesh);
};

} // namespace vashk
