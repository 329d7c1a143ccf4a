#pragma once
// A short particle effect that returns itself to its pool once its particles
// are gone.
#include "framework/support/pool/PoolInstance.h"

#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Quarnish {

class BallFx : public UniPool::PoolInstance {
public:
    engine::Ref<engine::ParticleSystem> particleSystemComponent;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace Quarnish
