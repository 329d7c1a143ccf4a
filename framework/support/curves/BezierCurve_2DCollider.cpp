/*
 * Samples the curve into 2D points for the edge collider. Awake does this once; outside play,
 * Update looks both components up again and rebuilds, so edits show. During play, later curve
 * changes need a call to UpdateCollider.
 */
#include "framework/support/curves/BezierCurve_2DCollider.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace vashk {

void BezierCurve_2DCollider::Awake() {
    bezierCurve = GetComponent<BezierCurve>();
    edgeCollider = GetComponent<engine::EdgeCollider2D>();
    UpdateCollider();
}

void BezierCurve_2DCollider::Update() {
    if (engine::Application::isPlaying())
        return;
    bezierCurve = GetComponent<BezierCurve>();
    edgeCollider = GetComponent<engine::EdgeCollider2D>();
    UpdateCollider();
}

void BezierCurve_2DCollider::UpdateCollider() {
    if (!bezierCurve || !edgeCollider)
        return;
    std::vector<engine::Vector2> outline;
    const engine::Transform* space = edgeCollider->transform();
    for (const engine::Vector3& vertex : bezierCurve->ComputeVertices()) {
        // Vertices arrive in world space, so they are converted before z is dropped.
        const engine::Vector3 local = space->InverseTransformPoint(vertex);
        outline.emplace_back(local.x, local.y);
    }
    edgeCollider->SetPoints(std::move(outline));
}

} // namespace vashk
