#pragma once
// A roadside prop: invisible, or bobbing, and bursting away when the taxi
// drives through it.
#include "engine/core/Behaviour.h"

namespace taxi {

class SpriteDisabler : public engine::Behaviour {
public:
    SpriteDisabler();
    SpriteDisabler(const SpriteDisabler& other) = default;

    bool disableOnColllide = false;
    bool UpdownAnimationX = false;
    bool UpdownAnimationY = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace taxi
