/*
 * Takes a returned instance out of use; the result of Park lets a derived pool list as idle only
 * what was really parked.
 */
#include "framework/support/pool/PoolBase.h"

#include "framework/support/pool/PoolInstance.h"

#include "engine/core/GameObject.h"

namespace UniPool {

void PoolBase::DestroyPoolInstance(PoolInstance* instance) {
    Park(instance);
}

bool PoolBase::Park(PoolInstance* instance) {
    if (!instance || !instance->CanDestroy())
        return false;
    instance->transform()->SetParent(transform(), false);
    instance->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    // Marked idle before the release hook, so a return made from inside the hook fails CanDestroy
    // and is not parked twice.
    instance->SetPoolInstanceIsDestroyed(true);
    instance->OnRelease_Pool();
    instance->gameObject()->SetActive(false);
    return true;
}

} // namespace UniPool
