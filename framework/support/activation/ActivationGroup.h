#pragma once
// What one index of an Activator switches: controllers, objects and
// components turned on with the group, and objects and components turned off
// with it. A deactivation never switches off an item the selected group lists
// among the things it turns on.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace UniActivation {

class ActivationControllerBase;

class ActivationGroup {
public:
    std::vector<engine::Ref<ActivationControllerBase>> activationControllers;
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    std::vector<engine::Ref<engine::Behaviour>> components;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToDeactivate;
    std::vector<engine::Ref<engine::Behaviour>> componentsToDeactivate;

    // `selected` is the group being kept on (nullptr when none is).
    void Activate(bool activate, const ActivationGroup* selected) const;

    bool Contains(const ActivationControllerBase* controller) const;
    bool Contains(const engine::Behaviour* component) const;
    bool Contains(const engine::GameObject* object) const;
};

} // namespace UniActivation
