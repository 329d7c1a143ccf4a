// The object registry and the lifecycle of what it holds: Awake and OnEnable/OnDisable as objects and
// components come and go, build scopes, and the behaviour list the frame loop walks.
#include "engine/core/Engine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

GameObject* Engine::NewObject(std::string name) {
    objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* object = objects.back().get();
    object->registrySlot = objects.size() - 1;
    object->sceneHandle = activeScene.handle;
    ++liveObjects;
    return object;
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    // Indexed, because visit may create objects and so grow the vector; those are visited too.
    // Slots can be null.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (GameObject* o = objects[i].get(); o && !o->IsDestroyRequested())
            visit(*o);
}

std::size_t Engine::ObjectCount() const {
    return liveObjects;
}

void Engine::Keep(GameObject* object) {
    if (!object)
        return;
    // Only the root carries the flag, so keeping a child keeps its whole tree through a scene
    // load.
    GameObject* root = object->transform()->root()->gameObject();
    root->kept = true;
}

void Engine::OnComponentAttached(Component* component) {
    if (auto* b = ComponentCast::As<Behaviour>(component); b && b->ReceivesFrameCallbacks()) {
        b->executionPriority = ExecutionOrder::Of(*b);
        b->creationSeq = nextBehaviourSeq++;
        // The list stays sorted while each newcomer's priority is at least the tail's. After 0, 0,
        // 5, adding another 0 sets the flag and leaves tailPriority at 5.
        if (b->executionPriority < tailPriority)
            behavioursUnsorted = true;
        else
            tailPriority = b->executionPriority;
        b->updateSlot = static_cast<int>(behaviours.size());
        behaviours.push_back(b);
    }
    // Outside a build scope this can run Awake and OnEnable before AddComponent returns.
    RefreshComponent(component);
}

void Engine::BeginBuildScope() {
    ++buildDepth;
}

void Engine::EndBuildScope() {
    if (--buildDepth > 0)
        return;
    while (!buildPending.empty()) {
        // Taken out first, so a nested scope opened by an Awake flushes only what was queued
        // since.
        auto pending = std::move(buildPending);
        buildPending.clear();
        // Awake and OnEnable follow the execution order across the whole
        // build, then creation order.
        std::vector<Ref<Component>> ordered;
        bool prioritised = false;
        for (auto& ref : pending)
            if (GameObject* o = ref.get()) {
                o->pendingActivation = false;
                for (auto& c : o->components) {
                    ordered.emplace_back(c.get());
                    if (auto* b = ComponentCast::As<Behaviour>(c.get()); b && b->executionPriority != 0)
                        prioritised = true;
                }
            }
        if (!prioritised) {
            for (auto& ref : pending)
                if (GameObject* o = ref.get())
                    RefreshObject(o);
            continue;
        }
        auto priority = [](const Ref<Component>& c) {
            auto* b = ComponentCast::As<Behaviour>(c.get());
            return b ? b->executionPriority : 0;
        };
        // Stable, so equal priorities keep their queue order: 0, -10, 0 becomes -10, then both
        // zeros as they were.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](const Ref<Component>& a, const Ref<Component>& b) { return priority(a) < priority(b); });
        for (auto& ref : ordered)
            if (Component* c = ref.get())
                RefreshComponent(c);
    }
}

// Works on a snapshot, as callbacks can add or remove components, and stops refreshing once the
// object itself is freed.
void Engine::RefreshObject(GameObject* object) {
    // Components added by a callback are refreshed by AddComponent itself.
    Ref<GameObject> alive(object);
    std::vector<Ref<Component>> list(object->components.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = object->components[i].get();
    for (auto& ref : list)
        if (Component* c = ref.get(); alive && c)
            RefreshComponent(c);
}

// Compares what the component should be with awoken and lifeEnabled and runs only the callbacks
// that are due, so a repeated call with nothing changed runs none. Each flag is set before its
// callback, so a refresh from inside the callback doesn't run it twice.
void Engine::RefreshComponent(Component* c) {
    if (c->destroyed)
        return;
    GameObject* object = c->owner;
    // While a scope is open the object is only queued, once, and EndBuildScope refreshes it later.
    if (buildDepth > 0) {
        if (!object->pendingActivation) {
            object->pendingActivation = true;
            buildPending.emplace_back(object);
        }
        return;
    }
    Ref<Component> alive(c);
    // Awake needs an active object but not an enabled component.
    if (object->activeInTree && !c->awoken) {
        c->awoken = true;
        Guard(c, "Awake", [c] { c->Awake(); });
        if (!alive || c->destroyed)
            return;
    }
    // Worked out after Awake, which may have disabled the component or deactivated its object.
    bool shouldLive = c->awoken && object->activeInTree && c->IsEnabledSelf() && !c->destroyed;
    if (shouldLive && !c->lifeEnabled) {
        c->lifeEnabled = true;
        auto* b = ComponentCast::As<Behaviour>(c);
        if (b)
            RefreshCallbacks(b);
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
        if (!alive)
            return;
        // The two flags keep a behaviour that is enabled again from being queued for Start a
        // second time.
        if (b && !b->started && !b->startQueued && b->ReceivesFrameCallbacks()) {
            b->startQueued = true;
            startQueue.push_back(b);
        }
    } else if (!shouldLive && c->lifeEnabled) {
        c->lifeEnabled = false;
        if (auto* b = ComponentCast::As<Behaviour>(c))
            RefreshCallbacks(b);
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

void Engine::OnHierarchyActiveChanged(const std::vector<GameObject*>& changed, bool nowActive) {
    // Held as refs because a callback for one object can free a later one.
    std::vector<Ref<GameObject>> refs(changed.begin(), changed.end());
    for (auto& ref : refs) {
        GameObject* o = ref.get();
        if (!o)
            continue;
        // Routines are stopped before RefreshObject runs OnDisable. The state is read afresh,
        // since an earlier callback may have changed it.
        if (!o->activeInTree)
            for (auto& c : o->components)
                if (auto* b = ComponentCast::As<Behaviour>(c.get()))
                    routines.StopAll(b);
        RefreshObject(o);
    }
}

void Engine::OnExecutionOrderChanged() {
    for (Behaviour* b : behaviours)
        if (b)
            b->executionPriority = ExecutionOrder::Of(*b);
    behavioursUnsorted = true;
    for (CallbackList& list : callbackLists)
        list.Reorder();
}

void Engine::SortBehaviours() {
    std::erase(behaviours, nullptr);
    // creationSeq differs for each behaviour, so the order is total and a plain sort is enough.
    // Nulls must be gone by now because the comparison dereferences both sides.
    std::sort(behaviours.begin(), behaviours.end(), [](const Behaviour* a, const Behaviour* b) {
        if (a->executionPriority != b->executionPriority)
            return a->executionPriority < b->executionPriority;
        return a->creationSeq < b->creationSeq;
    });
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        behaviours[i]->updateSlot = static_cast<int>(i);
    deadBehaviours = 0;
    tailPriority = behaviours.empty() ? 0 : behaviours.back()->executionPriority;
    behavioursUnsorted = false;
}

// Closes the gaps without changing the order: A, null, B becomes A, B and B's slot goes from 2 to
// 1. tailPriority may stay higher than the new last entry's, which costs at most a needless sort.
void Engine::CompactBehaviours() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (behaviours[i]) {
            behaviours[kept] = behaviours[i];
            behaviours[kept]->updateSlot = static_cast<int>(kept);
            ++kept;
        }
    behaviours.resize(kept);
    deadBehaviours = 0;
}

} // namespace engine
