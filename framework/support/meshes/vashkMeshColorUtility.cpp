/*
 * Fills a mesh's vertex colours in whole or by channel. Most fills work on a copy of the colour
 * array and move it back; the buffer form copies from an array the caller keeps.
 */
#include "framework/support/meshes/vashkMeshColorUtility.h"

#include <algorithm>

namespace vashk {

void vashkMeshColorUtility::SetVertexColor(engine::Mesh& mesh, const engine::Color& color) {
    std::vector<engine::Color> colors = mesh.colors;
    // Only a shorter array is resized; a longer one keeps its length and is filled throughout.
    if (colors.size() < mesh.vertices.size())
        colors.assign(mesh.vertices.size(), color);
    std::fill(colors.begin(), colors.end(), color);
    mesh.colors = std::move(colors);
}

void vashkMeshColorUtility::SetVertexColor(engine::Mesh& mesh, const engine::Color& color,
                                           std::vector<engine::Color>& buffer) {
    // The buffer's length becomes the mesh's colour count, so it should match the vertex count.
    std::fill(buffer.begin(), buffer.end(), color);
    mesh.colors = buffer;
}

void vashkMeshColorUtility::SetVertexColorAlpha(engine::Mesh* mesh, float alpha) {
    if (!mesh)
        return;
    std::vector<engine::Color> colors = mesh->colors;
    // Without one colour per vertex, the array is rebuilt in white before the alpha is set;
    // otherwise red, green and blue are kept.
    if (colors.size() != mesh->vertices.size())
        colors.assign(mesh->vertices.size(), engine::Color::white());
    for (auto& c : colors)
        c.a = alpha;
    mesh->colors = std::move(colors);
}

void vashkMeshColorUtility::SetVertexColorIntensity(engine::Mesh* mesh, float intensity) {
    if (!mesh)
        return;
    // Alpha is kept. A mesh without colours stays without them.
    for (auto& c : mesh->colors)
        c.r = c.g = c.b = intensity;
}

std::vector<engine::Color> vashkMeshColorUtility::CreateVertexColorBuffer(const engine::Mesh& mesh) {
    return std::vector<engine::Color>(mesh.vertices.size(), engine::Color(0, 0, 0, 0));
}

} // namespace vashk
