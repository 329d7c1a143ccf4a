/*
 * Cycles a renderer through the walking frames in a single routine. StopWalkingAnimation only
 * clears a flag; the routine sees it on its next step, puts the idle sprite back and ends. Playing
 * again before that step just carries on with the same routine.
 */
#include "games/taxi/driving/SpriteAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace taxi {

SpriteAnimator::SpriteAnimator() = default;

void SpriteAnimator::Start() {
    // Seconds per sprite: 6 per second gives about 0.167. An FPS of zero or less gives 0, which
    // changes the sprite every frame.
    calulated_FPS = FPS > 0.0f ? 1.0f / FPS : 0.0f;
    sp = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* renderer = sp.get())
        initialSprite = renderer->sprite;
}

void SpriteAnimator::PlayWalkingAnimation() {
    if (!set) {
        set = true;
        // Starting with a full counter shows the first walking sprite on the routine's first step,
        // not one interval later.
        FPS_Counter = calulated_FPS;
    }
    PlayWalkAnimation = true;
    if (!walkHandle.IsRunning())
        walkHandle = StartRoutine(WalkRoutine());
}

void SpriteAnimator::StopWalkingAnimation() {
    PlayWalkAnimation = false;
}

engine::Routine SpriteAnimator::WalkRoutine() {
    while (true) {
        engine::SpriteRenderer* renderer = sp.get();
        if (!PlayWalkAnimation) {
            if (renderer)
                renderer->sprite = initialSprite;
            set = false;
            FPS_Counter = 0.0f;
            co_return;
        }
        FPS_Counter += engine::Time::deltaTime();
        if (FPS_Counter >= calulated_FPS) {
            FPS_Counter = 0.0f;
            if (!sprites.empty()) {
                // The index is kept between walks and the list is public, so it is checked against
                // the current size before use.
                if (currentSprite < 0 || currentSprite >= static_cast<int>(sprites.size()))
                    currentSprite = 0;
                if (renderer)
                    renderer->sprite = sprites[static_cast<std::size_t>(currentSprite)];
                currentSprite = (currentSprite + 1) % static_cast<int>(sprites.size());
            }
        }
        co_await engine::NextFrame{};
    }
}

} // namespace taxi
