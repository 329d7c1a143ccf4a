#pragma once
// What a trigger pass keeps of a pair of resting (static or sleeping) bodies
// it tested: both poses, the shapes' generation (which the world moves on
// whenever it makes a shape) and the step. While all hold from one step to
// the next, the pair overlaps as it did and needs no test.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

template <std::size_t N> struct RestingOverlap {
    float poses[N] = {};
    // 0: nothing kept.
    std::uint64_t shapes = 0;
    std::uint64_t step = 0;

    // Still as tested: seen in the last step with the same shapes and poses.
    // Marks it seen in this step.
    bool Holds(const float (&now)[N], std::uint64_t generation, std::uint64_t stepIndex) {
        if (shapes == 0 || shapes != generation || step + 1 < stepIndex || !std::equal(now, now + N, poses))
            return false;
        step = stepIndex;
        return true;
    }
    void Keep(const float (&now)[N], std::uint64_t generation, std::uint64_t stepIndex) {
        std::copy(now, now + N, poses);
        shapes = generation;
        step = stepIndex;
    }
    void Forget() { shapes = 0; }
};

} // namespace engine
