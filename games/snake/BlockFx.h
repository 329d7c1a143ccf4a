#pragma once
// A short particle effect that returns itself to its pool once its particles
// are gone.
#include "framework/support/pool/PoolInstance.h"

#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Quarnish {

class BlockFx : public UniPool::PoolInstance {
public:
    engine::Ref<engine::ParticleSystem> particleSystemComponent;

    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace Quarnish
