/*
 * Clears and replays the particles on enable, so a reused instance starts empty; with no system it
 * goes straight back to its pool.
 */
#include "games/snake/BlockFx.h"

#include "engine/render/ParticleSystem.h"

namespace Quarnish {

void BlockFx::OnEnable() {
    if (particleSystemComponent) {
        particleSystemComponent->Clear();
        particleSystemComponent->Play();
    }
}

void BlockFx::LateUpdate() {
    if (!particleSystemComponent || !particleSystemComponent->IsAlive())
        DestroyPoolInstance();
}

} // namespace Quarnish
