/*
 * Start schedules the destruction once; changing time afterwards has no effect.
 */
#include "helpers/SelfDestroy.h"

#include "engine/core/GameObject.h"

namespace helpers {

void SelfDestroy::Start() {
    engine::Destroy(gameObject(), time);
}

} // namespace helpers
