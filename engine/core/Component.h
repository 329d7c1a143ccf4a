#pragma once
// A part of a GameObject, owned by it. The engine calls the lifecycle hooks;
// see Engine.h for the order. Components are copied by Instantiate through
// their copy constructor; a copy starts with a fresh lifecycle.
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Type name for log lines.
    std::string TypeName() const;
    // The component's own (most derived) type.
    const ComponentType& Type() const { return *componentType; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether the component's own switch is on (always true for components
    // without one).
    virtual bool IsEnabledSelf() const { return true; }
    // Awake and OnEnable have run and OnDisable has not since.
    bool IsLive() const { return lifeEnabled; }
    bool IsAwake() const { return awoken; }

protected:
    // Re-evaluates the lifecycle after the component's switch changed.
    void RefreshLifecycle();

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner = nullptr;
    const ComponentType* componentType = nullptr;
    bool awoken = false;
    bool lifeEnabled = false;
    bool destroyed = false;
};

} // namespace engine
