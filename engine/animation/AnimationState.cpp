/*
 * Converts a state's time to and from a fraction of its clip's length.
 */
#include "engine/animation/AnimationState.h"

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name(std::move(name)), clip(std::move(clip)) {}

float AnimationState::normalizedTime() const {
    float len = length();
    // Not limited to 1: time 3 in a clip of length 2 gives 1.5.
    return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) {
    time = value * length();
}

} // namespace engine
