/*
 * Plays the spark particles on request, if they are set.
 */
#include "games/bottle_flip/ui/GemsRewardButton.h"

#include "engine/render/ParticleSystem.h"

namespace bottle_flip {

void GemsRewardButton::PlaySparks() {
    if (gemsSparks)
        gemsSparks->Play();
}

} // namespace bottle_flip
