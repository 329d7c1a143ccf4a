/*
 * Runs the per-frame update of registered animators and legacy animations, animators first.
 * Entries are weak in effect: each is fetched through its Ref and skipped when it is gone or not
 * live. Compact runs after both passes, so nothing is erased while the lists are being walked.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::Add(Animator* animator) {
    animators.emplace_back(animator);
}
void AnimationSystem::Add(Animation* animation) {
    animations.emplace_back(animation);
}

void AnimationSystem::AnimationUpdate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Components enabled during the pass are updated from the next frame.
    const std::size_t animatorCount = animators.size();
    // Walks by index because an update may register more components, and growing the vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < animatorCount; ++i) {
        Animator* a = animators[i].get();
        if (!a || !a->IsLive())
            continue;
        // Caught per component, so one that throws doesn't keep the others from updating.
        try {
            a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
        } catch (const std::exception& e) {
            LogError(Str("Exception in the animator on '", a->name(), "': ", e.what()));
        }
    }
    const std::size_t animationCount = animations.size();
    for (std::size_t i = 0; i < animationCount; ++i) {
        Animation* a = animations[i].get();
        if (!a || !a->IsLive())
            continue;
        try {
            a->Step(scaled);
        } catch (const std::exception& e) {
            LogError(Str("Exception in the animation on '", a->name(), "': ", e.what()));
        }
    }
    Compact();
}

void AnimationSystem::Compact() {
    // Drop what is gone or switched off; it registers again when it is
    // enabled (or, for an Animation, played) again.
    std::erase_if(animators, [](const Ref<Animator>& ref) {
        Animator* a = ref.get();
        if (a && a->IsLive())
            return false;
        // Clearing the flag together with the removal keeps it in step with the list, so the
        // component can register again.
        if (a)
            a->registered = false;
        return true;
    });
    std::erase_if(animations, [](const Ref<Animation>& ref) {
        Animation* a = ref.get();
        // An animation must also be playing to stay listed, while an animator only has to be live.
        if (a && a->IsLive() && a->isPlaying())
            return false;
        if (a)
            a->registered = false;
        return true;
    });
}

} // namespace engine
