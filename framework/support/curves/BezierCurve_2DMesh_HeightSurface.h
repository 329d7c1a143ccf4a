#pragma once
// A filled strip between the curve and the base line y = bottomHeight, with
// an optional skin row along the curve, rebuilt on creation, when enabled
// and every frame into the mesh it owns.
#include "framework/support/curves/BezierCurve.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <memory>

namespace vashk {

enum class EVertexColorMode { None = 0, Uniform = 1, Gradient = 2 };

class BezierCurve_2DMesh_HeightSurface : public engine::Behaviour {
public:
    engine::Ref<BezierCurve> bezierCurve;
    float bottomHeight = 0.0f;
    bool flip = false;
    float skinThickness = 0.0f;
    EVertexColorMode vertexColorMode = EVertexColorMode::None;
    engine::Color uniformColor = engine::Color::white();
    engine::Color skinColor = engine::Color::white();
    engine::Color topColor = engine::Color::white();
    engine::Color bottomColor = engine::Color::black();
    engine::Ref<engine::MeshFilter> meshFilter;

    const std::shared_ptr<engine::Mesh>& Mesh() const { return mesh; }
    void Rebuild();

    void Awake() override;
    void OnEnable() override { Rebuild(); }
    void Update() override;

private:
    std::shared_ptr<engine::Mesh> mesh;
};

} // namespace vashk
