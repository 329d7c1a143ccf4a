#pragma once
// Builds and trims scene objects from code. A name defaults to the type's own
// name without its namespace; a parent is an object or a component whose
// object is used, and a built child sits at its parent's origin.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace UniEditor {

class ComponentBuilderUtility {
public:
    using Types = std::vector<const engine::ComponentType*>;

    // "UniTime" for UniTime::UniTime.
    static std::string TypeName(const engine::ComponentType& type);

    static engine::Component* BuildComponent(const engine::ComponentType& type, const std::string& name = {},
                                             engine::GameObject* parent = nullptr);
    template <class T> static T* BuildComponent(const std::string& name = {}, engine::GameObject* parent = nullptr) {
        return static_cast<T*>(BuildComponent(engine::ComponentType::Of<T>(), name, parent));
    }
    template <class T> static T* BuildComponent(engine::GameObject* parent) { return BuildComponent<T>({}, parent); }
    template <class T> static T* BuildComponent(const engine::Component* parent) {
        return BuildComponent<T>({}, ObjectOf(parent));
    }
    template <class T> static T* BuildComponent(const std::string& name, const engine::Component* parent) {
        return BuildComponent<T>(name, ObjectOf(parent));
    }

    // The first active component of the type in the loaded scenes, else a new one.
    static engine::Component* BuildComponentIfDoesntExist(const engine::ComponentType& type,
                                                          const std::string& name = {},
                                                          engine::GameObject* parent = nullptr);
    template <class T>
    static T* BuildComponentIfDoesntExist(const std::string& name = {}, engine::GameObject* parent = nullptr) {
        return static_cast<T*>(BuildComponentIfDoesntExist(engine::ComponentType::Of<T>(), name, parent));
    }

    // A T on a new object that takes `place`'s parent and local pose.
    template <class T> static T* BuildAtSamePlace(const engine::Component* place) {
        T* built = BuildComponent<T>();
        if (built && place)
            CopyPlace(*place->transform(), *built->transform());
        return built;
    }

    template <class T> static T* GetOrAddComponent(engine::GameObject* object) {
        if (!object)
            return nullptr;
        if (T* existing = object->GetComponent<T>())
            return existing;
        return object->AddComponent<T>();
    }
    template <class T> static T* GetOrAddComponent(const engine::Component* component) {
        return GetOrAddComponent<T>(ObjectOf(component));
    }

    // A clone of the object (children included) named `name`, whose own
    // object keeps only the listed component types (and its transform).
    static engine::GameObject* CopyComponents(const std::string& name, const engine::GameObject* object,
                                              const Types& componentTypes);
    template <class T>
    static engine::GameObject* CopyComponents(const std::string& name, const engine::GameObject* object) {
        return CopyComponents(name, object, {&engine::ComponentType::Of<T>()});
    }

    // Destroys the object's own components (not its transform) that match a
    // listed type (exactly or by derivation) when !keepComponentTypes, or
    // that match none when keepComponentTypes.
    static void DestroyComponents(engine::GameObject* object, const Types& componentTypes, bool keepComponentTypes,
                                  bool immediateDestruction);

private:
    static engine::GameObject* ObjectOf(const engine::Component* component) {
        return component ? component->gameObject() : nullptr;
    }
    static void CopyPlace(const engine::Transform& from, engine::Transform& to);
};

} // namespace UniEditor
