/*
 * Switches five lists of items for one group: three follow the requested state and two take the
 * opposite one. The Contains overloads let another group's Activate find out what the selected
 * group turns on.
 */
#include "framework/support/activation/ActivationGroup.h"

#include "framework/support/activation/ActivationControllerBase.h"

#include <algorithm>

namespace UniActivation {

namespace {
// A null item is never held, so it cannot match an empty reference in the list.
template <class T> bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return item && std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.get() == item; });
}
// Copies, so that a switch whose handlers edit the group cannot disturb the walk.
template <class T> std::vector<engine::Ref<T>> Snapshot(const std::vector<engine::Ref<T>>& list) {
    return list;
}
} // namespace

bool ActivationGroup::Contains(const ActivationControllerBase* controller) const {
    return Holds(activationControllers, controller);
}
bool ActivationGroup::Contains(const engine::Behaviour* component) const {
    return Holds(components, component);
}
bool ActivationGroup::Contains(const engine::GameObject* object) const {
    return Holds(gameObjects, object);
}

void ActivationGroup::Activate(bool activate, const ActivationGroup* selected) const {
    // At most one of these holds, and neither does without a selected group. An object listed in
    // gameObjects by both the outgoing and the selected group therefore stays on.
    const bool spareOn = !activate && selected;
    const bool spareOff = activate && selected;
    // The range-for keeps the returned copy alive for the whole loop. Each list is copied when its
    // own loop starts, so edits made by earlier handlers do show in later lists.
    for (const auto& ref : Snapshot(activationControllers))
        if (ActivationControllerBase* c = ref.get(); c && !(spareOn && selected->Contains(c)))
            c->SetActive(activate);
    for (const auto& ref : Snapshot(components))
        if (engine::Behaviour* c = ref.get(); c && !(spareOn && selected->Contains(c)))
            c->SetEnabled(activate);
    for (const auto& ref : Snapshot(gameObjects))
        if (engine::GameObject* o = ref.get(); o && !(spareOn && selected->Contains(o)))
            o->SetActive(activate);
    // These two lists run the other way: activation switches them off and deactivation switches
    // them back on.
    for (const auto& ref : Snapshot(componentsToDeactivate))
        if (engine::Behaviour* c = ref.get(); c && !(spareOff && selected->Contains(c)))
            c->SetEnabled(!activate);
    for (const auto& ref : Snapshot(gameObjectsToDeactivate))
        if (engine::GameObject* o = ref.get(); o && !(spareOff && selected->Contains(o)))
            o->SetActive(!activate);
}

} // namespace UniActivation
