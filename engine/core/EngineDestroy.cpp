// Destroy requests and the destroy points: what is being destroyed follows the tree an object is in,
// OnDisable and OnDestroy run at the point, then the objects are freed.
#include "engine/core/Engine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMarks.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

namespace engine {

void Engine::RequestDestroy(Object* object, float delay) {
    if (delay > 0.0f) {
        delayedDestroys.push_back({Ref<Object>(object), time.time + delay});
        return;
    }
    // A repeated request is ignored. A child marked only through its parent passes, so it stays
    // destroyed even if it later leaves that tree.
    if (object->destroyRequested)
        return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        LogError("Destroying the transform component is not allowed; destroy its object instead");
        (void)t;
        return;
    }
    object->destroyRequested = true;
    // Children go with their parent: they read as being destroyed at once
    // too, until they leave its tree before the destroy point.
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        SetTreeDying(go, true);
    } else if (auto* b = dynamic_cast<Behaviour*>(object)) {
        SetDying(b, true);
    }
    if (auto* c = dynamic_cast<Component*>(object); c && c->gameObject())
        CanvasMarks::MarkIfUi(c->gameObject()->transform());
    destroyQueue.emplace_back(object);
}

namespace {
// The canvases hear of a tree that goes when it is in a UI tree or holds one.
void MarkIfUiTree(GameObject* root, const std::vector<GameObject*>& tree) {
    bool ui = CanvasMarks::InUi(root->transform());
    for (std::size_t i = 0; i < tree.size() && !ui; ++i)
        ui = tree[i]->transform()->IsUiNode();
    if (ui)
        CanvasMarks::Mark();
}
} // namespace

// Only the dying bit changes, so the per-list skip bits survive and a spared behaviour that is
// still live returns to the lists it was in.
void Engine::SetDying(Behaviour* b, bool dying) {
    if (dying) {
        b->skipCallbacks |= Behaviour::SKIP_DYING;
    } else {
        b->skipCallbacks &= static_cast<std::uint8_t>(~Behaviour::SKIP_DYING);
        if (!b->started && !b->startQueued && b->IsLive() && b->ReceivesFrameCallbacks()) {
            b->startQueued = true; // its Start was skipped while it was dying
            startQueue.push_back(b);
        }
    }
    RefreshCallbacks(b);
}

void Engine::SetTreeDying(GameObject* root, bool dying) {
    // A dying element is no longer laid out, hit or drawn.
    CanvasMarks::MarkIfUi(root->transform());
    std::vector<GameObject*> pending{root};
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        if (o->transform()->IsUiNode())
            CanvasMarks::Mark();
        if (o != root)
            o->destroyInherited = dying;
        // Objects destroyed on their own keep their state. The root is let through because
        // RequestDestroy has already set its flag, and its behaviours still need marking. When a
        // tree is spared, a behaviour with its own request stays dying.
        if (!o->destroyRequested || o == root)
            for (auto& c : o->components)
                if (auto* b = ComponentCast::As<Behaviour>(c.get()); b && (dying || !b->destroyRequested))
                    SetDying(b, dying);
        // A subtree destroyed on its own stays so.
        for (Transform* t : o->transform()->children)
            if (!t->gameObject()->destroyRequested || dying)
                pending.push_back(t->gameObject());
    }
}

// Moving a child out of a dying tree before the destroy point spares it: the inherited flag goes
// from true to false and SetTreeDying(false) puts its behaviours back. Moving a live object into a
// dying tree does the reverse.
void Engine::OnReparented(GameObject* object) {
    const Transform* parent = object->transform()->parent();
    const bool inherited = parent && parent->gameObject()->IsDestroyRequested();
    if (inherited == object->destroyInherited)
        return;
    if (object->destroyRequested) { // destroyed on its own: only the flag changes
        object->destroyInherited = inherited;
        return;
    }
    object->destroyInherited = inherited;
    SetTreeDying(object, inherited);
}

void Engine::RunDelayedDestroys() {
    if (delayedDestroys.empty())
        return;
    std::vector<PendingDestroy> due;
    std::erase_if(delayedDestroys, [&](const PendingDestroy& d) {
        if (!d.target)
            return true;
        // The 1e-9 counts a time that rounding left just short as due. What is due here is freed
        // at the destroy point later in this frame.
        if (time.time + 1e-9 < d.at)
            return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due)
        if (Object* o = d.target.get())
            RequestDestroy(o, 0.0f);
}

void Engine::DestroyPoint() {
    // Requests made by OnDisable or OnDestroy fill the queue again and are handled in the same
    // point. The batch is moved out first so they cannot disturb the loop over it; a child already
    // freed with its parent reads null.
    while (!destroyQueue.empty()) {
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : batch)
            if (Object* o = ref.get())
                DestroyNow(o);
    }
    // Compacts only when over a quarter of the entries are dead, and more than 64: 100 dead of 300
    // qualifies, 100 of 500 does not.
    if (deadBehaviours > 64 && deadBehaviours * 4 > behaviours.size())
        CompactBehaviours();
    if (objects.size() > 64 && liveObjects * 2 < objects.size())
        CompactObjects();
}

void Engine::CompactObjects() {
    std::erase(objects, nullptr);
    // FreeTree finds an object's entry by registrySlot, so each slot must match the new position.
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->registrySlot = i;
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The callbacks may destroy this object themselves, so it is freed only if the reference
        // still holds.
        Ref<GameObject> alive(go);
        DisableAndNotifyDestroy(go);
        if (alive)
            FreeTree(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            LogError("Destroying the transform component is not allowed; destroy its object instead");
            return;
        }
        DestroyComponentNow(c);
    }
}

namespace {
void CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i)
        CollectTree(t->GetChild(i)->gameObject(), out);
}
} // namespace

// A behaviour about to be destroyed: nothing of it runs any more.
void Engine::StopForDestroy(Behaviour* b) {
    routines.StopAll(b);
    CancelInvoke(b, nullptr);
    // Keeps a RefreshCallbacks during OnDisable or OnDestroy from putting the behaviour back in a
    // list.
    b->skipCallbacks |= Behaviour::SKIP_DYING;
    LeaveCallbacks(b);
}

// A behaviour being freed: no list may point at it afterwards.
void Engine::ForgetBehaviour(Behaviour* b) {
    LeaveCallbacks(b);
    if (b->updateSlot >= 0) {
        // The entry is nulled, not erased: a walk may be under way, and the other behaviours'
        // updateSlot values must stay right.
        behaviours[static_cast<std::size_t>(b->updateSlot)] = nullptr;
        ++deadBehaviours;
    }
    if (b->startQueued)
        std::replace(startQueue.begin(), startQueue.end(), b, static_cast<Behaviour*>(nullptr));
}

// Runs OnDisable on the whole tree, then OnDestroy. The components are held as references because
// a callback may free some of them, and each flag changes before its call so a nested destroy does
// not notify twice. Components that never awoke get no OnDestroy.
void Engine::DisableAndNotifyDestroy(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    MarkIfUiTree(root, tree);
    std::vector<Ref<Component>> live;
    for (GameObject* o : tree) {
        o->destroyRequested = true;
        for (auto& c : o->components) {
            if (auto* b = ComponentCast::As<Behaviour>(c.get()))
                StopForDestroy(b);
            live.emplace_back(c.get());
        }
    }
    for (auto& ref : live)
        if (Component* c = ref.get(); c && c->lifeEnabled) {
            c->lifeEnabled = false;
            Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
    for (auto& ref : live)
        if (Component* c = ref.get(); c && c->awoken && !c->destroyed) {
            c->destroyed = true;
            Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    for (auto& ref : live)
        if (Component* c = ref.get())
            c->destroyed = true;
}

void Engine::FreeTree(GameObject* root) {
    // Collected again, since the callbacks may have moved objects in or out of the tree.
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    MarkIfUiTree(root, tree);
    if (Transform* parent = root->transform()->parent())
        parent->RemoveChild(root->transform());
    for (GameObject* o : tree) {
        o->MarkFreed();
        for (auto& c : o->components) {
            c->MarkFreed();
            if (auto* b = ComponentCast::As<Behaviour>(c.get()))
                ForgetBehaviour(b);
        }
    }
    // Links are cut before anything is deleted, so no destructor follows one to an object already
    // gone.
    for (GameObject* o : tree) {
        o->transform()->parentTransform = nullptr;
        o->transform()->children.clear();
    }
    GameObject::NoteStructureChanged();
    for (GameObject* o : tree) {
        std::size_t slot = o->registrySlot;
        // Leaves a null so the other slots stay valid until CompactObjects.
        objects[slot].reset();
        --liveObjects;
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* owner = c->owner;
    if (owner)
        CanvasMarks::MarkIfUi(owner->transform());
    // OnDisable or OnDestroy may free this component, for instance by destroying its object at
    // once; `alive` then reads null and the rest is skipped.
    Ref<Component> alive(c);
    c->destroyRequested = true;
    if (auto* b = ComponentCast::As<Behaviour>(c))
        StopForDestroy(b);
    if (c->lifeEnabled) {
        c->lifeEnabled = false;
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (alive && c->awoken && !c->destroyed) {
        c->destroyed = true;
        Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    if (!alive)
        return;
    c->destroyed = true;
    c->MarkFreed();
    if (auto* b = ComponentCast::As<Behaviour>(c))
        ForgetBehaviour(b);
    auto& list = owner->components;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) {
            // Taken out of the list before it is deleted, so its destructor finds the owner's list
            // already without it.
            auto doomed = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            owner->NoteComponentsChanged();
            doomed.reset();
            break;
        }
}

} // namespace engine
