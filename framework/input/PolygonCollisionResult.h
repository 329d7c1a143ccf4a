#pragma once
// What the separating-axis test of two polygons found.
#include "engine/core/Vector2.h"

namespace UniButton {

struct PolygonCollisionResult {
    // They overlap now or will after the first moves by the given velocity.
    bool WillIntersect = false;
    // They overlap now.
    bool Intersect = false;
    // How far to move the first polygon to separate it from the second.
    engine::Vector2 MinimumTranslationVector;
};

} // namespace UniButton
