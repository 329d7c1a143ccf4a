#pragma once
// A small injection container: bindings from a type to one instance.
//   container.Bind<LevelProgressControl>().AsSingle();
//   container.Bind<GamePlayControl>().FromInstance(gamePlay);   // a scene object
//   auto progress = container.ResolveShared<LevelProgressControl>();
// Scene objects are held as Ref, so a destroyed one resolves to null instead
// of dangling; other instances are shared (std::shared_ptr). A second binding
// of the same type is refused with a logged error.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class DiContainer {
    struct Binding {
        Ref<Object> object;
        std::shared_ptr<void> shared;
        std::function<std::shared_ptr<void>()> factory; // AsSingle, until first resolved
    };

public:
    template <class T> class Binder {
    public:
        // A scene object (GameObject or component).
        void FromInstance(T* sceneObject) requires std::is_base_of_v<Object, T> {
            if (auto* b = Claim())
                b->object = sceneObject;
        }
        // An instance shared with the caller.
        void FromInstance(std::shared_ptr<T> instance) {
            if (auto* b = Claim())
                b->shared = std::move(instance);
        }
        // One instance, made on first Resolve and shared after.
        void AsSingle() requires(!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            if (auto* b = Claim())
                b->factory = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }

    private:
        friend class DiContainer;
        explicit Binder(DiContainer& owner) : owner(owner) {}
        Binding* Claim() {
            auto [it, fresh] = owner.bindings.try_emplace(std::type_index(typeid(T)));
            if (!fresh) {
                LogError(Str("DiContainer: ", typeid(T).name(), " is already bound; the new binding is ignored"));
                return nullptr;
            }
            return &it->second;
        }
        DiContainer& owner;
    };

    template <class T> Binder<T> Bind() { return Binder<T>(*this); }

    template <class T> bool HasBinding() const { return bindings.count(std::type_index(typeid(T))) != 0; }

    // The bound instance for use now, or null (logged when nothing is bound).
    template <class T> T* Resolve() {
        Binding* b = Find<T>();
        if (!b)
            return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (b->object)
                return dynamic_cast<T*>(b->object.get());
        }
        return static_cast<T*>(Shared(*b).get());
    }

    // A shared instance to keep (not for scene objects: keep a Ref to those).
    template <class T> std::shared_ptr<T> ResolveShared() requires(!std::is_base_of_v<Object, T>) {
        Binding* b = Find<T>();
        return b ? std::static_pointer_cast<T>(Shared(*b)) : nullptr;
    }

private:
    template <class T> Binding* Find() {
        auto it = bindings.find(std::type_index(typeid(T)));
        if (it == bindings.end()) {
            LogError(Str("DiContainer: nothing is bound to ", typeid(T).name()));
            return nullptr;
        }
        return &it->second;
    }
    static const std::shared_ptr<void>& Shared(Binding& b) {
        if (!b.shared && b.factory) {
            b.shared = b.factory();
            b.factory = nullptr;
        }
        return b.shared;
    }

    std::unordered_map<std::type_index, Binding> bindings;
};

} // namespace engine
