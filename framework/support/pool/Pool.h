#pragma once
// Keeps copies of a template for reuse. At creation it clones the template
// `size` times and parks the copies inactive under its own object; it hands
// them out most recently returned first and clones on demand when it runs dry.
// The template stays inactive and is never handed out.
#include "framework/support/pool/PoolBase.h"
#include "framework/support/pool/PoolInstance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <type_traits>
#include <vector>

namespace UniPool {

template <class T> class Pool : public PoolBase {
    static_assert(std::is_base_of_v<PoolInstance, T>);

public:
    engine::Ref<T> model;
    int size = 0;

    void DestroyPoolInstance(PoolInstance* instance) override {
        if (!instance || !instance->CanDestroy())
            return;
        auto* typed = dynamic_cast<T*>(instance);
        if (Park(instance) && typed)
            destroyed.emplace_back(typed);
    }

    // The pool's creation step; a subclass that overrides Awake runs it from
    // there (a singleton factory runs it only when it becomes the instance).
    virtual void InitializePool() {
        T* templ = model.get();
        if (!templ) {
            engine::LogError(engine::Str(name(), " : pool without a model"));
            return;
        }
        templ->SetCanDestroy(false);
        templ->gameObject()->SetActive(false);
        templ->SetPoolInstanceIsDestroyed(true);
        for (int i = 0; i < size; ++i)
            if (T* copy = CloneModel())
                DestroyPoolInstance(copy);
    }

    // An active instance ready for use; the caller positions and parents it.
    T* CreatePoolInstance() {
        T* instance = nullptr;
        while (!instance && !destroyed.empty()) { // skip copies destroyed by hand
            instance = destroyed.back().get();
            destroyed.pop_back();
        }
        if (!instance) {
            instance = CloneModel();
            if (!instance)
                return nullptr;
            ++size;
        } else if (!instance->PoolInstanceIsDestroyed()) {
            engine::LogError(engine::Str("Pop an active object : ", instance->name()));
        }
        instance->SetPoolInstanceIsDestroyed(false);
        instance->gameObject()->SetActive(true);
        return instance;
    }

    std::size_t IdleCount() const { return destroyed.size(); }

    void Awake() override { InitializePool(); }

private:
    T* CloneModel() {
        T* templ = model.get();
        if (!templ)
            return nullptr;
        engine::GameObject* copy = engine::Instantiate(templ->gameObject(), transform());
        T* instance = copy ? copy->GetComponent<T>() : nullptr;
        if (!instance) {
            engine::LogError(engine::Str(name(), " : the model's copy has no pooled component"));
            return nullptr;
        }
        instance->SetCanDestroy(true);
        instance->SetPoolInstanceIsDestroyed(false);
        instance->Initialize(this);
        return instance;
    }

    std::vector<engine::Ref<T>> destroyed; // idle, most recently returned last
};

} // namespace UniPool
