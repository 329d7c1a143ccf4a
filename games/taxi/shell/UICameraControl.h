#pragma once
// Keeps the interface camera across loads of the game scene. The first stays;
// the camera goes when a scene other than "Game" loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace taxi {

class UICameraControl : public engine::Behaviour {
public:
    static engine::Ref<UICameraControl> Instance;
    static inline const std::string GAME_SCENE = "Game";

    void Awake() override;

private:
    engine::Subscription sceneLoads;
};

} // namespace taxi
