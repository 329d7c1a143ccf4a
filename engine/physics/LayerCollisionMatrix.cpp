/*
 * Keeps one row of 32 bits per layer, a set bit meaning that the two layers collide.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

bool InRange(int layer) {
    return layer >= 0 && layer <= 31;
}

} // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    for (auto& row : collides)
        row = 0xFFFFFFFFu;
}

bool LayerCollisionMatrix::Collide(int layer1, int layer2) const {
    // Must come before the lookup: an index or a shift outside 0..31 is undefined.
    if (!InRange(layer1) || !InRange(layer2))
        return true;
    return (collides[layer1] & (1u << layer2)) != 0;
}

bool LayerCollisionMatrix::SetIgnore(int layer1, int layer2, bool ignore) {
    if (!InRange(layer1) || !InRange(layer2)) {
        LogError(Str("IgnoreLayerCollision: layers must be in 0..31, got ", layer1, " and ", layer2));
        return false;
    }
    if (ignore) {
        // Both rows change together, so Collide answers the same in either order: ignoring 3 and 5
        // clears bit 5 of row 3 and bit 3 of row 5.
        collides[layer1] &= ~(1u << layer2);
        collides[layer2] &= ~(1u << layer1);
    } else {
        collides[layer1] |= 1u << layer2;
        collides[layer2] |= 1u << layer1;
    }
    return true;
}

} // namespace engine
