/*
 * Plays soundName at the object's own position when it hits something on the "Ground" layer, then
 * sets a flag that silences later hits until OnDisable clears it.
 */
#include "games/bottle_flip/core/GroundCollisionSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/lib/SoundGroupSystem.h"
#include "engine/physics3d/Collision.h"

namespace bottle_flip {

void GroundCollisionSound::OnCollisionEnter(const engine::Collision& collision) {
    if (collided || !collision.gameObject())
        return;
    // Hits on other layers return before the flag is set, so they do not use up the one sound.
    if (collision.gameObject()->layer() != engine::LayerMask::NameToLayer("Ground"))
        return;
    engine::SoundGroupSystem::Get().PlayAt(soundName, transform()->position(), 1.0f);
    collided = true;
}

} // namespace bottle_flip
