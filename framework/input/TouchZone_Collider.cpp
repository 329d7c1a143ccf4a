/*
 * Projects the screen point onto the collider's plane and asks the collider about the resulting
 * world point.
 */
#include "framework/input/TouchZone_Collider.h"

#include "framework/input/Space2DUtility.h"

namespace UniButton {

bool TouchZone_Collider::_ContainsScreenPoint(const engine::Vector2& screenPoint, const engine::Camera& camera) const {
    const engine::Collider2D* collider = colliderComponent.get();
    if (!collider)
        return false;
    engine::Vector2 world;
    if (!Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(*collider->transform(), camera, screenPoint, world))
        return false;
    // Comparing with invertZone flips the answer; the early returns above are not flipped.
    return collider->OverlapPoint(world) != invertZone;
}

} // namespace UniButton
