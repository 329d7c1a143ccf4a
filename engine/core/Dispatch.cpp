/*
 * Gathers the receivers of a message as references before any is called; StillReceives lets a
 * sender check each again, since an earlier receiver may have destroyed it.
 */
#include "engine/core/Dispatch.h"

#include <algorithm>

namespace engine {

std::vector<Ref<Behaviour>> LiveBehaviours(std::initializer_list<GameObject*> objects) {
    std::vector<Ref<Behaviour>> receivers;
    LiveBehaviours(objects, receivers);
    return receivers;
}

void LiveBehaviours(std::initializer_list<GameObject*> objects, std::vector<Ref<Behaviour>>& receivers) {
    receivers.clear();
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        GameObject* object = *it;
        if (!object || object->IsDestroyRequested() || !object->activeInHierarchy())
            continue;
        // Searches only the entries before this one, so for {a, b, a} the second a is skipped and
        // its behaviours are listed once.
        if (std::find(objects.begin(), it, object) != it)
            continue;
        for (const auto& c : object->Components())
            if (auto* b = ComponentCast::As<Behaviour>(c.get()); b && b->IsLive())
                receivers.emplace_back(b);
    }
}

bool StillReceives(const Behaviour* b) {
    return b && b->IsLive() && !b->IsDestroyRequested() && !b->gameObject()->IsDestroyRequested();
}

} // namespace engine
