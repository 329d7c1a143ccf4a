#pragma once
// Gives the edge collider of its object the curve's outline (vertices in the
// collider's local space, reduced to x and y), on creation.
#include "framework/support/curves/BezierCurve.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/EdgeCollider2D.h"

namespace vashk {

class BezierCurve_2DCollider : public engine::Behaviour {
public:
    engine::Ref<BezierCurve> bezierCurve;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;

    void UpdateCollider();
    void Awake() override;
    void Update() override;
};

} // namespace vashk
