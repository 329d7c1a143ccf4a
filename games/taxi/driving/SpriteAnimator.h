/*
 * Holds the frames, timing and state of one walking animation, steered by a flag that the routine
 * reads on each step.
 */
#pragma once
// Frame animation in code: the walking frames of a passenger.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace taxi {

class SpriteAnimator : public engine::Behaviour {
public:
    SpriteAnimator();
    SpriteAnimator(const SpriteAnimator& other) = default;

    std::vector<std::shared_ptr<engine::Sprite>> sprites{4};
    bool PlayWalkAnimation = false;
    std::shared_ptr<engine::Sprite> initialSprite;
    int currentSprite = 0;
    float FPS = 6.0f;
    float FPS_Counter = 0.0f;
    // Seconds between sprites, worked out from FPS in Start; changing FPS later has no effect.
    float calulated_FPS = 0.0f;
    engine::Ref<engine::SpriteRenderer> sp;
    // True from the start of a walk until the routine ends, so repeated play calls do not refill
    // FPS_Counter.
    bool set = false;

    void Start() override;
    void PlayWalkingAnimation();
    void StopWalkingAnimation();

private:
    engine::Routine WalkRoutine();
    engine::RoutineHandle walkHandle;
};

} // namespace taxi
