#pragma once
// A mesh renderer whose mesh is deformed by blend shapes: each shape moves
// the vertices of `sharedMesh` by its deltas scaled by its weight (0 to 100).
// The deformed copy is what the MeshFilter on the same object holds (one is
// added when there is none), so drawing and bounds follow the weights.
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

    // The rest pose; setting it keeps the shapes whose delta count matches.
    std::shared_ptr<Mesh> sharedMesh() const { return restMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // A shape with one delta per vertex of the rest pose; false (and a
    // logged error) when the count differs.
    bool AddBlendShape(const std::string& name, std::vector<Vector3> deltaVertices);
    int blendShapeCount() const { return static_cast<int>(shapes.size()); }
    int GetBlendShapeIndex(const std::string& name) const;
    float GetBlendShapeWeight(int index) const;
    // Clamped to 0..100; an index without a shape logs an error.
    void SetBlendShapeWeight(int index, float weight);
    // The mesh as the current weights deform it.
    const Mesh& BakedMesh() const { return *deformed; }

private:
    struct Shape {
        std::string name;
        std::vector<Vector3> deltas;
        float weight = 0.0f;
    };
    void Deform();

    std::shared_ptr<Mesh> restMesh;
    std::shared_ptr<Mesh> deformed = std::make_shared<Mesh>();
    std::vector<Shape> shapes;
};

} // namespace engine
