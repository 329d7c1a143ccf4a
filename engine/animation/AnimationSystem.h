#pragma once
// The animation module: once a frame, after the routines and before
// LateUpdate, it updates every enabled Animator (scaled or unscaled time, as
// each asks) and steps every playing legacy Animation (scaled time), in the
// order they were first enabled.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public EngineSystem {
public:
    void AnimationUpdate() override;

    // Called by the components when they start needing updates.
    void Add(Animator* animator);
    void Add(Animation* animation);

private:
    void Compact();

    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Animation>> animations;
};

} // namespace engine
