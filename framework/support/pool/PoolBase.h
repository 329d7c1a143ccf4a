#pragma once
// The type-free side of a pool: parking a returned instance.
#include "engine/core/Behaviour.h"

namespace UniPool {

class PoolInstance;

class PoolBase : public engine::Behaviour {
public:
    // Parks an instance in use: under the pool at local zero, marked idle,
    // inactive. Anything else (the template, an idle instance) is left alone.
    virtual void DestroyPoolInstance(PoolInstance* instance);

protected:
    // Whether `instance` was parked.
    bool Park(PoolInstance* instance);
};

} // namespace UniPool
