#pragma once
// The reward button's sparks, played from a binding made in the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace bottle_flip {

class GemsRewardButton : public engine::Behaviour {
public:
    GemsRewardButton() { SetReceivesFrameCallbacks(false); }
    engine::Ref<engine::ParticleSystem> gemsSparks;
    void PlaySparks();
};

} // namespace bottle_flip
