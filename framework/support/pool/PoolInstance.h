#pragma once
// A pooled object's handle: users give the object back through
// DestroyPoolInstance, never by destroying it.
#include "framework/support/pool/PoolBase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace UniPool {

class PoolInstance : public engine::Behaviour {
public:
    // Raised at each return, also a repeated one.
    engine::Event<> onDestroyPoolInstance;

    bool CanDestroy() const { return canDestroy && !destroyed; }
    void SetCanDestroy(bool value) { canDestroy = value; }
    bool PoolInstanceIsDestroyed() const { return destroyed; }
    void SetPoolInstanceIsDestroyed(bool value) { destroyed = value; }
    bool CanDestroyFlag() const { return canDestroy; }
    PoolBase* Pool() const { return pool.get(); }

    void Initialize(PoolBase* owner) { pool = owner; }

    // Parks the instance in its pool (an instance made by hand is destroyed).
    virtual void DestroyPoolInstance();
    // Called when the instance is parked.
    virtual void OnRelease_Pool() {}

private:
    bool canDestroy = true;
    bool destroyed = false;
    engine::Ref<PoolBase> pool;
};

} // namespace UniPool
