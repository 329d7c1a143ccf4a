/*
 * Passes a return to the owner's virtual method, which decides whether to park, and then tells the
 * listeners.
 */
#include "framework/support/pool/PoolInstance.h"

#include "framework/support/pool/PoolBase.h"

#include "engine/core/GameObject.h"

namespace UniPool {

void PoolInstance::DestroyPoolInstance() {
    // Tests the flag alone, so an idle instance gets past here and is turned away by the pool's
    // own check.
    if (!canDestroy)
        return;
    if (PoolBase* owner = pool.get())
        owner->DestroyPoolInstance(this);
    else
        engine::Destroy(gameObject());
    onDestroyPoolInstance.Raise();
}

} // namespace UniPool
