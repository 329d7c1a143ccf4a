#pragma once
// Draws the MeshFilter's mesh: each sub-mesh with the material of the same
// index (the last one when there are fewer), flat shaded by the first
// directional light for lit shaders, back faces dropped, triangles in
// painter's order within the mesh.
#include "engine/core/Matrix4x4.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    Bounds bounds() const override;
    Vector3 SortPoint() const override;
    void Draw(RenderContext& context) override;
    bool AddDrawKey(DrawKey& key) const override;

protected:
    int DefaultQueue() const override { return Material::QUEUE_OPAQUE; }

private:
    // The sort point as of a mesh, its local bounds and a world matrix.
    struct SortCache {
        const Mesh* mesh = nullptr;
        Bounds local;
        Matrix4x4 toWorld;
        Vector3 center;
    };
    mutable SortCache sortCache;
};

} // namespace engine
