#pragma once
// Keeps the interface camera across loads of the game scene. The first stays;
// the camera goes when a scene other than "Game" loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace taxi {

class UICameraControl : public engine::Behaviour {
public:
    static engine::Ref<UICameraControl> Instance;

    void Awake() override;

private:
    engine::Subscription sceneLoads;
};

} // namespace taxi
