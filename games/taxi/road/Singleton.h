#pragma once
// A component with one instance that survives scene loads. No class of the
// game derives from it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace taxi {

template <class T> class Singleton : public engine::Behaviour {
public:
    static engine::Ref<T> instance;

    // The live instance: found among the active objects, or made on an
    // object "Controller" when there is none.
    static T* Instance() {
        if (!instance.alive()) {
            instance = engine::FindObjectOfType<T>();
            if (!instance.alive())
                instance = engine::GameObject::Create("Controller")->AddComponent<T>();
        }
        return instance.get();
    }

    void Awake() override {
        engine::Object::DontDestroyOnLoad(gameObject());
        if (!instance.alive())
            instance = static_cast<T*>(this);
        else if (instance.get() != this)
            engine::Object::Destroy(gameObject());
    }
};

template <class T> engine::Ref<T> Singleton<T>::instance;

} // namespace taxi
