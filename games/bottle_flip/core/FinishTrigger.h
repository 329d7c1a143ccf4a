#pragma once
// Ends the level as won when the bottle enters it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace bottle_flip {

class FinishTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> confettis;
    int confettisAmount = 100;

    FinishTrigger() { SetReceivesFrameCallbacks(false); }
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace bottle_flip
