#pragma once
// Two colliders touching (solid) or overlapping (trigger), as a physics world
// tracks them between steps. a has the lower instance id; contact data is
// kept oriented from a to b.
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

template <class Collider, class Point, class Velocity> struct ColliderPair {
    std::uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    // For matching after a collider is gone (the Refs read as absent then).
    Collider* rawA = nullptr;
    Collider* rawB = nullptr;
    // Its enter was sent, so an exit is owed.
    bool reported = false;
    std::uint64_t enteredStep = 0;
    std::uint64_t seenStep = 0;
    std::vector<Point> points;
    Velocity velocityA{};
    Velocity velocityB{};

    bool Involves(const Collider& c) const { return rawA == &c || rawB == &c; }
};

} // namespace engine
