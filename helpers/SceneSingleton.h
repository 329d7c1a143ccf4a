#pragma once
// Base of a scene manager reached through a static instance. The first
// instance registers itself; a later copy destroys its whole object and runs
// no hook. A read before registration falls back to a scene search. A
// subclass that answers true to OrderKeepAcrossScenes lives across scene
// loads and hears OnSceneLoaded after each one. T is the deriving class.
//
// Subclasses hook into creation through OnCreated (Awake is taken); one that
// overrides OnDestroy calls the base.
#include "helpers/SingletonName.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <exception>

namespace helpers {

template <class T> class SceneSingleton : public engine::Behaviour {
public:
    // The registered instance, else the first active one in the loaded
    // scenes (with a warning), else null (with an error).
    static T* GetInstance() {
        if (!_instance) {
            engine::LogWarning("Instance not initialized! Have to seek it! WARNING! Bad architecture!");
            _instance = engine::FindObjectOfType<T>();
            if (!_instance)
                engine::LogError("Not found instance of SINGLETON object!!!");
        }
        return _instance.get();
    }

    // The registered instance, else a new one on an object named
    // "(singleton) <ClassName>".
    static T* GetOrCreateInstance() {
        if (!_instance) {
            engine::GameObject* object = engine::GameObject::Create("New Game Object");
            T* created = object->AddComponent<T>();
            _instance = created;
            object->name = "(singleton) " + SingletonName<T>();
        }
        return _instance.get();
    }

    static bool HasInstance() { return static_cast<bool>(_instance); }

    // Only the registered instance may call it.
    void DestroySingleton() {
        if (_instance.get() != Self()) {
            engine::LogError("Should not be called!");
            return;
        }
        _instance = nullptr;
        sceneLoadedSubscription.Reset();
        engine::Destroy(gameObject());
    }

    void Awake() final {
        if (!_instance) {
            _instance = Self();
        } else if (_instance.get() != Self()) {
            try {
                engine::Destroy(gameObject());
            } catch (const std::exception& e) {
                engine::LogError(e.what());
            }
            return;
        }
        if (OrderKeepAcrossScenes()) {
            if (transform()->parent())
                transform()->SetParent(nullptr);
            engine::DontDestroyOnLoad(gameObject());
            // Ends with this component, so a destroyed singleton is never called.
            sceneLoadedSubscription = engine::SceneManager::sceneLoaded().Subscribe(
                [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
        }
        OnCreated();
    }

    void OnDestroy() override { sceneLoadedSubscription.Reset(); }

protected:
    virtual void OnCreated() {}
    virtual bool OrderKeepAcrossScenes() const { return false; }
    virtual void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {}

    inline static engine::Ref<T> _instance;

private:
    T* Self() { return static_cast<T*>(this); }

    engine::Subscription sceneLoadedSubscription;
};

} // namespace helpers
