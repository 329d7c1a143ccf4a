/*
 * Restarts the particles each time the object is enabled and watches every frame for their end.
 */
#include "games/snake/BallFx.h"

#include "engine/render/ParticleSystem.h"

namespace Quarnish {

void BallFx::Awake() {
    // A looping system would stay alive and keep the effect out of its pool.
    if (particleSystemComponent)
        particleSystemComponent->main.loop = false;
}
void BallFx::OnEnable() {
    if (particleSystemComponent) {
        // Removes particles left over from the instance's previous use.
        particleSystemComponent->Clear();
        particleSystemComponent->Play();
    }
}

void BallFx::LateUpdate() {
    if (!particleSystemComponent || !particleSystemComponent->IsAlive())
        DestroyPoolInstance();
}

} // namespace Quarnish
