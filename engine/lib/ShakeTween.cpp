/*
 * Shakes a transform around its local position by moving through a list of random offsets. Startup
 * records the origin and builds the list, which Apply needs and then interpolates by progress.
 * Apply sets origin plus offset, so other changes to the local position are overwritten.
 */
#include "engine/lib/ShakeTween.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShakeTween::ShakeTween(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
                       bool fadeOut)
    : transform(transform), duration(std::max(0.0f, duration)), strength(strength), vibrato(std::max(1, vibrato)),
      randomness(Mathf::Clamp(randomness, 0.0f, 180.0f)), fadeOut(fadeOut) {
    ease = Ease::Linear;
}

void ShakeTween::Startup() {
    origin = transform ? transform->localPosition() : Vector3::zero();
    // A vibrato of 10 over 0.5 seconds gives 5 offsets; with fadeOut their magnitudes are 1, 0.75,
    // 0.5, 0.25 and a final zero. At least 2 steps keep the division below from being by zero.
    const int steps = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    offsets.clear();
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < steps - 1; ++i) {
        // Each step turns about half round, give or take the randomness, so
        // the shake goes to and fro rather than drifting.
        angle += 180.0f + Random::Range(-randomness, randomness);
        const float magnitude = fadeOut ? static_cast<float>(steps - 1 - i) / static_cast<float>(steps - 1) : 1.0f;
        const float radians = angle * Mathf::Deg2Rad;
        Vector3 direction(std::cos(radians), std::sin(radians), 0.0f);
        // Turning about the up axis brings in some z movement, scaled by strength.z.
        direction = Quaternion::AngleAxis(Random::Range(-randomness, randomness), Vector3::up()) * direction;
        offsets.push_back(Vector3::Scale(direction, strength) * magnitude);
    }
    offsets.push_back(Vector3::zero());
}

void ShakeTween::Apply(float eased, int) {
    if (!transform)
        return;
    const float along = Mathf::Clamp01(eased) * static_cast<float>(offsets.size());
    // With 5 offsets, progress 0.5 gives 2.5: halfway from offsets[1] to offsets[2]. Progress 1
    // gives 5, held to the last index.
    const int index = std::min(static_cast<int>(along), static_cast<int>(offsets.size()) - 1);
    const Vector3 from = index == 0 ? Vector3::zero() : offsets[index - 1];
    const Vector3 to = offsets[index];
    const Vector3 offset = eased >= 1.0f ? Vector3::zero() : Vector3::LerpUnclamped(from, to, along - index);
    transform->SetLocalPosition(origin + offset);
}

} // namespace engine
