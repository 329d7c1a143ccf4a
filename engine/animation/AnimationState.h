#pragma once
// Playback state of one clip inside a legacy Animation: its time, speed and
// wrap mode, and whether it is playing (`enabled`).
#include "engine/animation/AnimationClip.h"
#include "engine/animation/WrapMode.h"

#include <memory>
#include <string>

namespace engine {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    std::string name;
    std::shared_ptr<AnimationClip> clip;
    // Seconds into the clip, unwrapped.
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 1.0f;
    bool enabled = false;
    // Default defers to the clip, then to the Animation.
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const;
    void SetNormalizedTime(float value);

private:
    friend class Animation;
    // Set by Play: the next step fires the events at the start time too.
    bool starting = false;
};

} // namespace engine
