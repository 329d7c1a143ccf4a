/*
 * Creates objects carrying a requested component, finds components already in the scene, and
 * clones or strips objects by component type. BuildComponentIfDoesntExist falls back on
 * BuildComponent, and CopyComponents is an instantiation followed by DestroyComponents in keep
 * mode.
 */
#include "framework/support/building/ComponentBuilderUtility.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace UniEditor {

std::string ComponentBuilderUtility::TypeName(const engine::ComponentType& type) {
    const std::string& full = type.name();
    // Cuts after the last "::", so "A::B::C" gives "C"; a name without one is returned whole.
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

engine::Component* ComponentBuilderUtility::BuildComponent(const engine::ComponentType& type, const std::string& name,
                                                           engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name.empty() ? TypeName(type) : name);
    if (parent) {
        engine::Transform* t = object->transform();
        t->SetParent(parent->transform(), false);
        // Written after SetParent, so the child ends with a neutral local pose whatever parenting
        // did to it.
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetLocalScale(engine::Vector3::one());
    }
    // A new object already has its transform, so a request for a type it holds returns that
    // component instead of adding a second.
    if (engine::Component* existing = object->GetComponent(type))
        return existing;
    return object->AddComponent(type);
}

engine::Component* ComponentBuilderUtility::BuildComponentIfDoesntExist(const engine::ComponentType& type,
                                                                        const std::string& name,
                                                                        engine::GameObject* parent) {
    engine::Component* found = nullptr;
    engine::Engine::Current().ForEachObject([&](engine::GameObject& object) {
        // The callback cannot end the walk, so !found keeps the first match. Components on
        // inactive objects do not count and will not prevent a new build.
        if (!found && object.activeInHierarchy())
            found = object.GetComponent(type);
    });
    return found ? found : BuildComponent(type, name, parent);
}

engine::GameObject* ComponentBuilderUtility::CopyComponents(const std::string& name, const engine::GameObject* object,
                                                            const Types& componentTypes) {
    if (!object)
        return nullptr;
    engine::GameObject* clone = engine::Instantiate(object);
    if (!clone)
        return nullptr;
    clone->name = name;
    // Keep mode: an empty type list would strip everything but the transform. Destruction is
    // immediate, so the clone is already trimmed when returned.
    DestroyComponents(clone, componentTypes, true, true);
    return clone;
}

void ComponentBuilderUtility::DestroyComponents(engine::GameObject* object, const Types& componentTypes,
                                                bool keepComponentTypes, bool immediateDestruction) {
    if (!object)
        return;
    // Collected first and destroyed afterwards, because immediate destruction could alter the
    // component list during the walk.
    std::vector<engine::Component*> doomed;
    for (const auto& component : object->Components()) {
        if (component.get() == object->transform() || component->IsDestroyRequested())
            continue;
        bool matches = false;
        for (const engine::ComponentType* type : componentTypes)
            matches = matches || (type && type->Matches(*component));
        // In keep mode a match (true != true) is spared and a non-match (false != true) is doomed;
        // otherwise the two swap.
        if (matches != keepComponentTypes)
            doomed.push_back(component.get());
    }
    for (engine::Component* component : doomed) {
        if (immediateDestruction)
            engine::Object::DestroyImmediate(component);
        else
            engine::Object::Destroy(component);
    }
}

void ComponentBuilderUtility::CopyPlace(const engine::Transform& from, engine::Transform& to) {
    // The parent comes first because the local values below are relative to it.
    to.SetParent(from.parent(), false);
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
}

} // namespace UniEditor
