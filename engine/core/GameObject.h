#pragma once
// A scene object: name, tag, layer, an active flag, a Transform and the
// components it owns. Objects are owned by the engine's scene registry; code
// keeps Ref<GameObject>, never a raw pointer past one call.
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
// A prefab function builds an object tree and returns its root.
using Prefab = std::function<GameObject*()>;

class GameObject final : public Object {
public:
    // Creates an active object at the root of the active scene (or under
    // `parent`). Awake and OnEnable of components added later run inside
    // AddComponent, unless a BuildScope is open.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, with a Transform subclass (RectTransform for UI objects).
    template <class TTransform> static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layerIndex; }
    void SetLayer(int layer) { layerIndex = layer; }

    Transform* transform() const { return transformComponent; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const { return activeInTree; }
    void SetActive(bool active);
    bool CompareTag(const std::string& other) const { return tag == other; }
    // The scene handle this object belongs to (kept objects report the
    // special kept scene).
    int SceneHandle() const;

    template <class T, class... Args> T* AddComponent(Args&&... args);
    // By run-time type: a default-made component (null, logged, when the
    // type has no default constructor).
    Component* AddComponent(const ComponentType& type);
    // A copy of `source` (a component of any object) added to this object.
    // Its Refs keep their targets. Null, logged, when the type cannot be
    // copied or is a Transform.
    Component* AddComponentCopy(const Component& source);
    // The first component of the type or of a type derived from it.
    Component* GetComponent(const ComponentType& type) const;
    // T may also be an interface a component implements; the answers are
    // dynamic_cast's (see ComponentCast). Components being destroyed are skipped.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Moves whenever a component is added or removed, so a caller can keep
    // what it found among them until then.
    std::uint64_t ComponentsStamp() const { return componentsStamp; }
    // Moves whenever any object gains or loses a component or a parent link,
    // so a caller can keep what it found along a chain of parents until then.
    static std::uint64_t StructureStamp();

    // Active objects only, as the common engines do.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Deep copy of a tree; see Instantiate.
    static GameObject* Clone(const GameObject& original, Transform* parent);

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    explicit GameObject(std::string name);
    void AttachTransform(std::unique_ptr<Transform> transform, const ComponentType& type);
    Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void RefreshActiveInTree(std::vector<GameObject*>& changed);
    static GameObject* CloneTree(const GameObject& original, Transform* parent, CloneContext& context);
    // Gives the object a new components stamp, which also moves the structure stamp.
    void NoteComponentsChanged();
    static void NoteStructureChanged();

    std::vector<std::unique_ptr<Component>> components;
    std::uint64_t componentsStamp = 0;
    Transform* transformComponent = nullptr;
    int layerIndex = 0;
    int sceneHandle = 0;
    bool activeFlag = true;
    bool activeInTree = true;
    bool kept = false;
    bool pendingActivation = false;
    std::size_t registrySlot = 0;
};

template <class TTransform> GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    GameObject* object = Create(std::move(name), nullptr);
    object->AttachTransform(std::make_unique<TTransform>(),
                            ComponentType::Of<TTransform>()); // copies keep the subclass
    if (parent)
        object->transform()->SetParent(parent, false);
    return object;
}

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), ComponentType::Of<T>());
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components)
        if (T* typed = ComponentCast::As<T>(c.get()); typed && !c->IsDestroyRequested())
            return typed;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components)
        if (T* typed = ComponentCast::As<T>(c.get()); typed && !c->IsDestroyRequested())
            found.push_back(typed);
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInTree)
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (int i = 0; i < transformComponent->childCount(); ++i)
        if (T* found = transformComponent->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInTree)
        return found;
    for (T* own : GetComponents<T>())
        found.push_back(own);
    for (int i = 0; i < transformComponent->childCount(); ++i)
        for (T* child : transformComponent->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive))
            found.push_back(child);
    return found;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transformComponent; t; t = t->parent()) {
        GameObject* object = t->gameObject();
        if (!includeInactive && !object->activeInTree)
            continue;
        if (T* found = object->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

// Copies a template object tree (deep copy; Refs inside the copy point into
// the copy). An inactive template gives an inactive copy whose Awake waits for
// its activation.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T> T* Instantiate(const T* originalComponent, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(originalComponent->gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}
// Runs a prefab function with the lifecycle held until it returns.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

// Holds Awake and OnEnable of objects created or activated while it lives,
// then runs them in creation order. Scene builds and prefab functions run
// inside one, so fields set after AddComponent are seen by Awake.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// The first active component of a type in the loaded scenes.
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace engine

#include "engine/core/Engine.h"

namespace engine {
template <class T> T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject& object) {
        if (found || (!includeInactive && !object.activeInHierarchy()))
            return;
        found = object.GetComponent<T>();
    });
    return found;
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    Engine::Current().ForEachObject([&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy())
            return;
        for (T* c : object.GetComponents<T>())
            found.push_back(c);
    });
    return found;
}
} // namespace engine
