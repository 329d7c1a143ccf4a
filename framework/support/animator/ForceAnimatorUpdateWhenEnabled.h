#pragma once
// Makes its object's animator apply its state at once (a zero-time
// evaluation) whenever it is enabled.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace UniAnimator {

class ForceAnimatorUpdateWhenEnabled : public engine::Behaviour {
public:
    void Awake() override { animator = GetComponent<engine::Animator>(); }
    void OnEnable() override {
        if (animator)
            animator->Update(0.0f);
    }

private:
    engine::Ref<engine::Animator> animator;
};

} // namespace UniAnimator
