#include "engine/core/Dispatch.h"

#include <algorithm>

namespace engine {

std::vector<Ref<Behaviour>> LiveBehaviours(std::initializer_list<GameObject*> objects) {
    std::vector<Ref<Behaviour>> receivers;
    std::vector<GameObject*> seen;
    for (GameObject* object : objects) {
        if (!object || object->IsDestroyRequested() || !object->activeInHierarchy())
            continue;
        if (std::find(seen.begin(), seen.end(), object) != seen.end())
            continue;
        seen.push_back(object);
        for (const auto& c : object->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsLive())
                receivers.emplace_back(b);
    }
    return receivers;
}

bool StillReceives(const Behaviour* b) {
    return b && b->IsLive() && !b->IsDestroyRequested() && !b->gameObject()->IsDestroyRequested();
}

} // namespace engine
