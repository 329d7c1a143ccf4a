/*
 * Queues a delayed call on enable; when it fires, the whole game object goes, not just this
 * component.
 */
#include "games/taxi/driving/DestroyAfterTime.h"

#include "engine/core/GameObject.h"

namespace taxi {

DestroyAfterTime::DestroyAfterTime() {
    SetReceivesFrameCallbacks(false);
}

void DestroyAfterTime::OnEnable() {
    Invoke("DestroyAfter", duration, [this] { DestroyAfter(); });
}

void DestroyAfterTime::DestroyAfter() {
    engine::Destroy(gameObject());
}

} // namespace taxi
