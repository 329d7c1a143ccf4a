#pragma once
// A per-type priority for the frame callbacks: within each phase (Start,
// FixedUpdate, Update, LateUpdate, and the Awake/OnEnable of a scene or
// prefab build) lower values run first; equal values run in creation order.
// The default is 0. Managers that must run first or last set theirs once,
// before their objects are made (a later change re-sorts what exists).
#include <typeindex>
#include <typeinfo>

namespace engine {

class Component;

class ExecutionOrder {
public:
    template <class T> static void Set(int order) { Set(std::type_index(typeid(T)), order); }
    static void Set(std::type_index type, int order);
    template <class T> static int Of() { return Of(std::type_index(typeid(T))); }
    static int Of(std::type_index type);
    // The priority of a component's own (most derived) type.
    static int Of(const Component& component);
    // Forgets every setting (tests).
    static void Clear();
};

} // namespace engine
