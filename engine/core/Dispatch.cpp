#include "engine/core/Dispatch.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

namespace engine {

std::vector<Ref<Behaviour>> LiveBehaviours(std::initializer_list<GameObject*> objects) {
    std::vector<Ref<Behaviour>> receivers;
    LiveBehaviours(objects, receivers);
    return receivers;
}

namespace {

// Whether the component's type is a Behaviour, remembered per type: physics
// asks it for every component of both objects of every event.
Behaviour* AsBehaviour(Component* c) {
    struct Slot {
        const std::type_info* type = nullptr;
        bool behaviour = false;
    };
    static Slot recent[32];
    const std::type_info* type = &typeid(*c);
    Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 31];
    if (slot.type != type)
        slot = {type, dynamic_cast<Behaviour*>(c) != nullptr};
    return slot.behaviour ? static_cast<Behaviour*>(c) : nullptr;
}

} // namespace

void LiveBehaviours(std::initializer_list<GameObject*> objects, std::vector<Ref<Behaviour>>& receivers) {
    receivers.clear();
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        GameObject* object = *it;
        if (!object || object->IsDestroyRequested() || !object->activeInHierarchy())
            continue;
        if (std::find(objects.begin(), it, object) != it)
            continue;
        for (const auto& c : object->Components())
            if (auto* b = AsBehaviour(c.get()); b && b->IsLive())
                receivers.emplace_back(b);
    }
}

bool StillReceives(const Behaviour* b) {
    return b && b->IsLive() && !b->IsDestroyRequested() && !b->gameObject()->IsDestroyRequested();
}

} // namespace engine
