/*
 * Counts the idle time down frame by frame and sets the trigger at zero.
 */
#include "framework/support/simple_game/ShopButton_IdleState.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace GameFramework::SimpleGame {

void ShopButton_IdleState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // Read before firstIdle is cleared; otherwise the first entry would get 3 s instead of 1 s.
    remainingTime = IdleDuration();
    firstIdle = false;
}

void ShopButton_IdleState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    remainingTime -= engine::Time::deltaTime();
    if (remainingTime <= 0.0f)
        animator.SetTrigger(idleEndTrigger);
}

} // namespace GameFramework::SimpleGame
