#pragma once
// A lighter singleton base: the first instance registers itself; a later one
// logs "Duplicate singleton!!!" and stays alive, unregistered. No keeping
// across scenes. T is the deriving class; subclasses hook in through
// OnCreated (Awake is taken).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace helpers {

template <class T> class AssetSingleton : public engine::Behaviour {
public:
    static T* GetInstance() {
        if (!_instance) {
            _instance = engine::FindObjectOfType<T>();
            if (!_instance)
                engine::LogError("Not found instance of object!!!");
        }
        return _instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

    void Awake() final {
        if (_instance && _instance.get() != static_cast<T*>(this)) {
            engine::LogWarning("Duplicate singleton!!!");
            return;
        }
        _instance = static_cast<T*>(this);
        OnCreated();
    }

protected:
    virtual void OnCreated() {}

    inline static engine::Ref<T> _instance;
};

} // namespace helpers
