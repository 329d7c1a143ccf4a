#pragma once
// On the shop button's idle state: after 1 s the first time the state is
// entered, 3 s later times, it sets the "jiggle" trigger (and keeps setting it
// until the animator leaves the state).
#include "engine/animation/StateMachineBehaviour.h"

#include <string>

namespace GameFramework::SimpleGame {

class ShopButton_IdleState : public engine::StateMachineBehaviour {
public:
    float firstIdleDuration = 1.0f;
    float nextIdleDuration = 3.0f;
    std::string idleEndTrigger = "jiggle";

    float IdleDuration() const { return firstIdle ? firstIdleDuration : nextIdleDuration; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;

private:
    bool firstIdle = true;
    float remainingTime = 0.0f;
};

} // namespace GameFramework::SimpleGame
