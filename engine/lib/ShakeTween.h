#pragma once
// Shakes a transform's local position around where it stood when the shake
// began: a zigzag through random offsets that shrink to nothing when fading
// out, ending back on the start. The offsets are drawn from the engine's
// global generator at the start, so a seeded run shakes the same way.
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/lib/TweenCore.h"

#include <vector>

namespace engine {

class ShakeTween final : public TweenCore {
public:
    ShakeTween(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
               bool fadeOut);

    float LoopDuration() const override { return duration; }

private:
    void Startup() override;
    void Apply(float eased, int loopIndex) override;

    Ref<Transform> transform;
    float duration;
    Vector3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
    Vector3 origin;
    std::vector<Vector3> offsets; // the last one is zero
};

} // namespace engine
