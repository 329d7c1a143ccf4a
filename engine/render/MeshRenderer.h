#pragma once
// Draws the MeshFilter's mesh: each sub-mesh with the material of the same
// index (the last one when there are fewer), flat shaded by the first
// directional light for lit shaders, back faces dropped, triangles in
// painter's order within the mesh.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    Bounds bounds() const override;
    Vector3 SortPoint() const override;
    void Draw(RenderContext& context) override;

protected:
    int DefaultQueue() const override { return Material::QUEUE_OPAQUE; }
};

} // namespace engine
