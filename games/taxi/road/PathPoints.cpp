/*
 * Removes a road piece's drivable path on request and picks one of four stored positions by side
 * and by whether a crossing is involved.
 */
#include "games/taxi/road/PathPoints.h"

#include "games/taxi/driving/FollowPath.h"

#include "engine/core/GameObject.h"

namespace taxi {

// Destroys the whole object that carries the path, not just the component; a piece without a path
// is left as it is.
void PathPoints::DestroyTheFollowPath() {
    if (m_pathController)
        engine::Object::Destroy(m_pathController->gameObject());
}

engine::Vector3 PathPoints::ReturnPointerPositioin(bool Left, bool Crossing) const {
    if (Left)
        return Crossing ? PointerPositionLeftCrossing : PointerPositionLeft;
    return Crossing ? PointerPositionRightCrossing : PointerPositionRight;
}

} // namespace taxi
