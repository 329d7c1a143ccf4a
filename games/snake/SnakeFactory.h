#pragma once
// The snake game's factories: a pool that is also the singleton of its kind
// and parents what it hands out under a root of the scene.
#include "framework/support/pool/Pool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Transform.h"

namespace Quarnish {

template <class T, class Self> class SnakeFactory : public UniPool::Pool<T> {
public:
    static Self* Instance() { return instance.get(); }

    void Awake() override {
        if (engine::ClaimInstance(instance, static_cast<Self*>(this), engine::InstancePolicy::FirstStaysLogged))
            this->InitializePool();
    }
    void OnDestroy() override {
        if (instance.get() == this)
            instance.reset();
    }

protected:
    // Re-parented without keeping its world position; the caller places it.
    T* CreateUnder(const engine::Ref<engine::Transform>& root) {
        T* item = this->CreatePoolInstance();
        if (item && root)
            item->transform()->SetParent(root.get(), false);
        return item;
    }

private:
    static inline engine::Ref<Self> instance;
};

} // namespace Quarnish
