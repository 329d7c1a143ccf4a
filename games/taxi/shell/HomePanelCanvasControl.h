#pragma once
// Keeps the home overlay's canvas across loads of the game scene. The first
// stays; the canvas goes when a scene other than "Game" loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace taxi {

class HomePanelCanvasControl : public engine::Behaviour {
public:
    static engine::Ref<HomePanelCanvasControl> Instance;

    void Awake() override;

private:
    engine::Subscription sceneLoads;
};

} // namespace taxi
