/*
 * Deforms a mesh on the CPU by adding weighted vertex deltas to a rest pose. Changing the rest
 * mesh or a weight runs Deform, which rebuilds the deformed mesh and hands it to the object's
 * MeshFilter. Every stored shape has as many deltas as the rest mesh had vertices when it was set
 * or the shape was added.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/MeshFilter.h"

namespace engine {

// The rest mesh is shared with the other renderer, but the deformed mesh is duplicated, since each
// renderer writes its own weights into it.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : MeshRenderer(other), restMesh(other.restMesh), deformed(std::make_shared<Mesh>(*other.deformed)),
      shapes(other.shapes) {}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    restMesh = std::move(mesh);
    const std::size_t count = restMesh ? restMesh->vertices.size() : 0;
    // Mismatched shapes must go before Deform runs, because it indexes the deltas by vertex
    // number.
    std::erase_if(shapes, [count](const Shape& s) { return s.deltas.size() != count; });
    Deform();
}

bool SkinnedMeshRenderer::AddBlendShape(const std::string& name, std::vector<Vector3> deltaVertices) {
    if (!restMesh || deltaVertices.size() != restMesh->vertices.size()) {
        LogError(Str("Blend shape '", name, "' needs one delta per vertex of the mesh"));
        return false;
    }
    // A new shape starts at weight 0 and moves nothing, so no Deform is needed here.
    shapes.push_back({name, std::move(deltaVertices), 0.0f});
    return true;
}

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= blendShapeCount())
        return 0.0f;
    return shapes[index].weight;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        LogError(Str("Blend shape index ", index, " is out of range (", blendShapeCount(), " shapes)"));
        return;
    }
    weight = Mathf::Clamp(weight, 0.0f, 100.0f);
    if (shapes[index].weight == weight)
        return;
    shapes[index].weight = weight;
    Deform();
}

// Starts from the rest pose each time, so weight changes do not pile up. A delta of (0, 2, 0) at
// weight 50 raises its vertex by 1.
void SkinnedMeshRenderer::Deform() {
    if (!restMesh)
        return;
    *deformed = *restMesh;
    for (const Shape& shape : shapes)
        if (shape.weight != 0.0f)
            for (std::size_t v = 0; v < deformed->vertices.size(); ++v)
                deformed->vertices[v] = deformed->vertices[v] + shape.deltas[v] * (shape.weight / 100.0f);
    deformed->RecalculateBounds();
    // Without a game object there is no filter to fill; the result is still readable through
    // BakedMesh().
    if (gameObject()) {
        MeshFilter* filter = GetComponent<MeshFilter>();
        if (!filter)
            filter = gameObject()->AddComponent<MeshFilter>();
        filter->sharedMesh = deformed;
    }
}

} // namespace engine
