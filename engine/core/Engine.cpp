#include "engine/core/Engine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackOwner.h"
#include "engine/core/Dispatch.h"
#include "engine/core/Event.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>

namespace engine {
namespace {
Engine* current = nullptr;

double SystemUtcSeconds() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}
} // namespace

Engine::Engine() : sceneLoaded(std::make_unique<Event<Scene, LoadSceneMode>>()) {
    assert(!current && "one Engine at a time");
    current = this;
    wallClock = SystemUtcSeconds;
}

Engine::~Engine() {
    phase = FramePhase::FinalDestroy;
    std::vector<Ref<GameObject>> roots;
    for (auto& o : objects)
        if (o && !o->transform()->parent())
            roots.emplace_back(o.get());
    for (auto& root : roots)
        if (root)
            DisableAndNotifyDestroy(root.get());
    for (auto& root : roots)
        if (root && !root->transform()->parent())
            FreeTree(root.get());
    objects.clear();
    invokes.clear();
    systemOrder.clear();
    systemIndex.clear();
    while (!systems.empty())
        systems.pop_back(); // newest first
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no Engine");
    return *current;
}
bool Engine::Exists() {
    return current != nullptr;
}

// ---- time ---------------------------------------------------------------

void Engine::SetWallClock(std::function<double()> clock) {
    wallClock = std::move(clock);
    wallFollowsFrames = false;
}

void Engine::FollowFramesWithWallClock() {
    double start = SystemUtcSeconds();
    wallFollowsFrames = true;
    wallClock = [this, start] { return start + time.realtimeSinceStartup; };
}

double Engine::WallClock() const {
    return wallClock();
}

// ---- frame loop ---------------------------------------------------------

void Engine::StepFrames(int count, float fps) {
    for (int i = 0; i < count; ++i)
        Step(1.0f / fps);
}

void Engine::StepSeconds(float seconds, float fps) {
    int frames = static_cast<int>(std::ceil(seconds * fps - 1e-4f));
    StepFrames(frames, fps);
}

void Engine::Step(float unscaledSeconds) {
    ++time.frameCount;
    time.unscaledDeltaTime = unscaledSeconds;
    time.deltaTime = std::min(unscaledSeconds, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += unscaledSeconds;
    time.realtimeSinceStartup += unscaledSeconds;

    phase = FramePhase::Events;
    ForEachSystem([&](EngineSystem* s) { s->BeginFrame(); });
    phase = FramePhase::Queue;
    RunQueue();
    phase = FramePhase::SceneLoad;
    ApplyPendingLoad();
    phase = FramePhase::Start;
    RunStarts();
    phase = FramePhase::Fixed;
    RunFixedSteps();
    phase = FramePhase::Pointer;
    ForEachSystem([&](EngineSystem* s) { s->PointerEvents(); });
    phase = FramePhase::Update;
    ForEachUpdatable([](Behaviour* b) { b->Update(); }, Behaviour::SKIP_UPDATE);
    phase = FramePhase::Routines;
    routines.RunFrameWaits();
    RunInvokes();
    RunDelayedDestroys();
    phase = FramePhase::Animation;
    ForEachSystem([&](EngineSystem* s) { s->AnimationUpdate(); });
    phase = FramePhase::LateUpdate;
    ForEachUpdatable([](Behaviour* b) { b->LateUpdate(); }, Behaviour::SKIP_LATE_UPDATE);
    phase = FramePhase::Destroy;
    DestroyPoint();
    phase = FramePhase::Render;
    ForEachSystem([&](EngineSystem* s) { s->Render(); });
    phase = FramePhase::EndOfFrame;
    routines.RunEndOfFrame();
    phase = FramePhase::FinalDestroy;
    DestroyPoint();
    ForEachSystem([&](EngineSystem* s) { s->EndFrame(); });
    phase = FramePhase::Idle;
}

template <class F> void Engine::ForEachUpdatable(F f, std::uint8_t skipBit) {
    // New behaviours appended during the loop are not started yet, so they
    // are skipped until their Start has run. The skip bits sit in a dense
    // array beside the list, so a loop over callbacks a behaviour does not
    // override never touches the behaviour itself.
    if (behavioursUnsorted && walkingBehaviours == 0)
        SortBehaviours();
    ++walkingBehaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (callbackSkips[i] & (skipBit | Behaviour::SKIP_DYING))
            continue;
        Behaviour* b = behaviours[i];
        if (!b || !b->started || !b->IsLive())
            continue;
        try {
            CallbackOwner::Scope running(b);
            f(b);
        } catch (const std::exception& e) {
            if (behaviours[i] == b) // not freed by the callback
                LogError(Str("Exception in ", b->TypeName(), " on '", b->name(), "': ", e.what()));
        } catch (...) {
            if (behaviours[i] == b)
                LogError(Str("Exception in ", b->TypeName(), " on '", b->name(), "'"));
        }
        if (behaviours[i] == b)
            callbackSkips[i] = b->skipCallbacks;
    }
    --walkingBehaviours;
}

void Engine::Guard(Component* component, const char* callback, const std::function<void()>& call) {
    CallGuarded(component, callback, call);
}

void Engine::Post(std::function<void()> callback) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(callback));
}

void Engine::RunQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex);
        batch.swap(queue);
    }
    for (auto& callback : batch) {
        try {
            callback();
        } catch (const std::exception& e) {
            LogError(Str("Exception in a queued callback: ", e.what()));
        }
    }
}

namespace {
bool RunsBefore(const Behaviour* a, const Behaviour* b) {
    return (a ? a->ExecutionPriority() : 0) < (b ? b->ExecutionPriority() : 0);
}
} // namespace

void Engine::RunStarts() {
    // Starts queued by a Start run in this phase too, sorted among themselves.
    std::size_t sortedUpTo = 0;
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        if (i == sortedUpTo) {
            std::stable_sort(startQueue.begin() + static_cast<std::ptrdiff_t>(i), startQueue.end(), RunsBefore);
            sortedUpTo = startQueue.size();
        }
        Behaviour* b = startQueue[i];
        if (!b)
            continue;
        b->startQueued = false;
        if (!b->IsLive() || b->started || (b->skipCallbacks & Behaviour::SKIP_DYING))
            continue;
        b->started = true;
        Guard(b, "Start", [b] { b->Start(); });
    }
    startQueue.clear();
}

void Engine::RunFixedSteps() {
    time.fixedAccumulator += time.deltaTime;
    while (time.fixedAccumulator + 1e-7 >= time.fixedDeltaTime && time.fixedDeltaTime > 0.0f) {
        time.fixedAccumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        ++time.fixedStepCount;
        time.inFixedStep = true;
        ForEachUpdatable([](Behaviour* b) { b->FixedUpdate(); }, Behaviour::SKIP_FIXED_UPDATE);
        ForEachSystem([&](EngineSystem* s) { s->FixedStep(time.fixedDeltaTime); });
        ForEachSystem([&](EngineSystem* s) { s->DeliverFixedEvents(); });
        routines.RunFixedUpdate();
        time.inFixedStep = false;
    }
    if (time.fixedAccumulator < 0.0)
        time.fixedAccumulator = 0.0;
}

void Engine::RunInvokes() {
    for (std::size_t i = 0; i < invokes.size(); ++i) {
        PendingInvoke& entry = invokes[i];
        if (entry.cancelled || !entry.owner) {
            entry.cancelled = true;
            continue;
        }
        if (time.time + 1e-9 < entry.at)
            continue;
        std::function<void()> call = entry.call;
        Behaviour* owner = entry.owner.get();
        if (entry.rate > 0.0f)
            entry.at += entry.rate;
        else
            entry.cancelled = true;
        Guard(owner, "Invoke", call); // may append to invokes: `entry` is stale now
    }
    std::erase_if(invokes, [](const PendingInvoke& e) { return e.cancelled; });
}

void Engine::Invoke(Behaviour* owner, const std::string& name, float delay, float rate, std::function<void()> call) {
    invokes.push_back({Ref<Behaviour>(owner), owner, name, time.time + std::max(0.0f, delay), rate, std::move(call)});
}

void Engine::CancelInvoke(const Behaviour* owner, const std::string* name) {
    for (auto& entry : invokes)
        if (entry.ownerKey == owner && (!name || entry.name == *name))
            entry.cancelled = true;
}

bool Engine::IsInvoking(const Behaviour* owner, const std::string& name) const {
    for (const auto& entry : invokes)
        if (!entry.cancelled && entry.ownerKey == owner && entry.name == name && entry.owner)
            return true;
    return false;
}

// ---- systems ------------------------------------------------------------

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    EngineSystem* raw = system.get();
    systems.push_back(std::move(system));
    systemIndex[type] = raw;
    // A module made during a walk (a callback creating its first canvas)
    // joins when the walk ends; the list being walked stays as it is.
    if (walkingSystems > 0)
        joiningSystems.push_back(raw);
    else
        JoinSystemOrder(raw);
}

void Engine::JoinSystemOrder(EngineSystem* system) {
    systemOrder.push_back(system);
    std::stable_sort(systemOrder.begin(), systemOrder.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
}

template <class F> void Engine::ForEachSystem(F call) {
    ++walkingSystems;
    for (EngineSystem* s : systemOrder)
        call(s);
    if (--walkingSystems == 0 && !joiningSystems.empty()) {
        std::vector<EngineSystem*> joining;
        joining.swap(joiningSystems);
        for (EngineSystem* s : joining)
            JoinSystemOrder(s);
    }
}

void Engine::SendApplicationPause(bool paused) {
    ForEachUpdatable([paused](Behaviour* b) { b->OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
    ForEachUpdatable([focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
    ForEachUpdatable([](Behaviour* b) { b->OnApplicationQuit(); });
}

// ---- scenes ---------------------------------------------------------------

int Engine::RegisterScene(const std::string& name, std::function<void()> builder) {
    for (std::size_t i = 0; i < sceneTable.size(); ++i)
        if (sceneTable[i].name == name) {
            sceneTable[i].builder = std::move(builder);
            return static_cast<int>(i);
        }
    sceneTable.push_back({name, std::move(builder)});
    return static_cast<int>(sceneTable.size()) - 1;
}

std::string Engine::SceneName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= SceneCount())
        return {};
    return sceneTable[static_cast<std::size_t>(buildIndex)].name;
}

Event<Scene, LoadSceneMode>& Engine::SceneLoaded() {
    return *sceneLoaded;
}

void Engine::LoadScene(const std::string& name) {
    for (std::size_t i = 0; i < sceneTable.size(); ++i)
        if (sceneTable[i].name == name) {
            pendingLoad = static_cast<int>(i);
            return;
        }
    LogError(Str("Scene '", name, "' couldn't be loaded because it has not been added to the build settings"));
}

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        LogError(Str("Cannot load scene: invalid scene index ", buildIndex));
        return;
    }
    pendingLoad = buildIndex;
}

void Engine::LoadSceneNow(const std::string& name) {
    LoadScene(name);
    ApplyPendingLoad();
}

void Engine::ApplyPendingLoad() {
    if (pendingLoad < 0)
        return;
    int index = pendingLoad;
    pendingLoad = -1;
    ForEachSystem([&](EngineSystem* s) { s->BeforeSceneUnload(); });

    for (int pass = 0; pass < 8; ++pass) { // OnDestroy may spawn objects
        std::vector<Ref<GameObject>> rootRefs;
        for (auto& o : objects)
            if (o && !o->kept && !o->transform()->parent())
                rootRefs.emplace_back(o.get());
        if (rootRefs.empty())
            break;
        for (auto& root : rootRefs)
            if (root)
                DisableAndNotifyDestroy(root.get());
        for (auto& root : rootRefs)
            if (root)
                FreeTree(root.get());
    }

    activeScene = Scene{sceneTable[static_cast<std::size_t>(index)].name, index, nextSceneHandle++};
    BuildScene(index);
    journal.Write("scenes", {{"scene", activeScene.name}, {"index", activeScene.buildIndex}});
    ForEachSystem([&](EngineSystem* s) { s->AfterSceneLoad(); });
    sceneLoaded->Raise(activeScene, LoadSceneMode::Single);
}

void Engine::BuildScene(int buildIndex) {
    BeginBuildScope();
    try {
        sceneTable[static_cast<std::size_t>(buildIndex)].builder();
    } catch (const std::exception& e) {
        LogError(Str("Building scene '", activeScene.name, "' failed: ", e.what()));
    }
    EndBuildScope();
}

// ---- objects --------------------------------------------------------------

GameObject* Engine::NewObject(std::string name) {
    objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* object = objects.back().get();
    object->registrySlot = objects.size() - 1;
    object->sceneHandle = activeScene.handle;
    ++liveObjects;
    return object;
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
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
    GameObject* root = object->transform()->root()->gameObject();
    root->kept = true;
}

void Engine::OnComponentAttached(Component* component) {
    if (auto* b = dynamic_cast<Behaviour*>(component); b && b->ReceivesFrameCallbacks()) {
        b->executionPriority = ExecutionOrder::Of(*b);
        b->creationSeq = nextBehaviourSeq++;
        if (b->executionPriority < tailPriority)
            behavioursUnsorted = true;
        else
            tailPriority = b->executionPriority;
        b->updateSlot = static_cast<int>(behaviours.size());
        behaviours.push_back(b);
        callbackSkips.push_back(0);
    }
    RefreshComponent(component);
}

void Engine::BeginBuildScope() {
    ++buildDepth;
}

void Engine::EndBuildScope() {
    if (--buildDepth > 0)
        return;
    while (!buildPending.empty()) {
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
                    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->executionPriority != 0)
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
            auto* b = dynamic_cast<Behaviour*>(c.get());
            return b ? b->executionPriority : 0;
        };
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](const Ref<Component>& a, const Ref<Component>& b) { return priority(a) < priority(b); });
        for (auto& ref : ordered)
            if (Component* c = ref.get())
                RefreshComponent(c);
    }
}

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

void Engine::RefreshComponent(Component* c) {
    if (c->destroyed)
        return;
    GameObject* object = c->owner;
    if (buildDepth > 0) {
        if (!object->pendingActivation) {
            object->pendingActivation = true;
            buildPending.emplace_back(object);
        }
        return;
    }
    Ref<Component> alive(c);
    if (object->activeInTree && !c->awoken) {
        c->awoken = true;
        Guard(c, "Awake", [c] { c->Awake(); });
        if (!alive || c->destroyed)
            return;
    }
    bool shouldLive = c->awoken && object->activeInTree && c->IsEnabledSelf() && !c->destroyed;
    if (shouldLive && !c->lifeEnabled) {
        c->lifeEnabled = true;
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
        if (!alive)
            return;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->started && !b->startQueued && b->ReceivesFrameCallbacks()) {
            b->startQueued = true;
            startQueue.push_back(b);
        }
    } else if (!shouldLive && c->lifeEnabled) {
        c->lifeEnabled = false;
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

void Engine::OnHierarchyActiveChanged(const std::vector<GameObject*>& changed, bool nowActive) {
    std::vector<Ref<GameObject>> refs(changed.begin(), changed.end());
    for (auto& ref : refs) {
        GameObject* o = ref.get();
        if (!o)
            continue;
        if (!o->activeInTree)
            for (auto& c : o->components)
                if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                    routines.StopAll(b);
        RefreshObject(o);
    }
}

void Engine::RequestDestroy(Object* object, float delay) {
    if (delay > 0.0f) {
        delayedDestroys.push_back({Ref<Object>(object), time.time + delay});
        return;
    }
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
    destroyQueue.emplace_back(object);
}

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
    if (b->updateSlot >= 0)
        callbackSkips[static_cast<std::size_t>(b->updateSlot)] = b->skipCallbacks;
}

void Engine::SetTreeDying(GameObject* root, bool dying) {
    std::vector<GameObject*> pending{root};
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        if (o != root)
            o->destroyInherited = dying;
        if (!o->destroyRequested || o == root)
            for (auto& c : o->components)
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && (dying || !b->destroyRequested))
                    SetDying(b, dying);
        // A subtree destroyed on its own stays so.
        for (Transform* t : o->transform()->children)
            if (!t->gameObject()->destroyRequested || dying)
                pending.push_back(t->gameObject());
    }
}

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
    while (!destroyQueue.empty()) {
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : batch)
            if (Object* o = ref.get())
                DestroyNow(o);
    }
    if (deadBehaviours > 64 && deadBehaviours * 4 > behaviours.size())
        CompactBehaviours();
    if (objects.size() > 64 && liveObjects * 2 < objects.size())
        CompactObjects();
}

void Engine::CompactObjects() {
    std::erase(objects, nullptr);
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->registrySlot = i;
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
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

void Engine::DisableAndNotifyDestroy(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<Ref<Component>> live;
    for (GameObject* o : tree) {
        o->destroyRequested = true;
        for (auto& c : o->components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                routines.StopAll(b);
                CancelInvoke(b, nullptr);
            }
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
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    if (Transform* parent = root->transform()->parent())
        parent->RemoveChild(root->transform());
    for (GameObject* o : tree) {
        o->MarkFreed();
        for (auto& c : o->components) {
            c->MarkFreed();
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                if (b->updateSlot >= 0) {
                    behaviours[static_cast<std::size_t>(b->updateSlot)] = nullptr;
                    ++deadBehaviours;
                }
                if (b->startQueued)
                    std::replace(startQueue.begin(), startQueue.end(), b, static_cast<Behaviour*>(nullptr));
            }
        }
    }
    for (GameObject* o : tree) {
        o->transform()->parentTransform = nullptr;
        o->transform()->children.clear();
    }
    for (GameObject* o : tree) {
        std::size_t slot = o->registrySlot;
        objects[slot].reset();
        --liveObjects;
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* owner = c->owner;
    Ref<Component> alive(c);
    c->destroyRequested = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        routines.StopAll(b);
        CancelInvoke(b, nullptr);
    }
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
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->updateSlot >= 0) {
            behaviours[static_cast<std::size_t>(b->updateSlot)] = nullptr;
            ++deadBehaviours;
        }
        if (b->startQueued)
            std::replace(startQueue.begin(), startQueue.end(), b, static_cast<Behaviour*>(nullptr));
    }
    auto& list = owner->components;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) {
            auto doomed = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            doomed.reset();
            break;
        }
}

void Engine::OnExecutionOrderChanged() {
    for (Behaviour* b : behaviours)
        if (b)
            b->executionPriority = ExecutionOrder::Of(*b);
    behavioursUnsorted = true;
}

void Engine::SortBehaviours() {
    std::vector<std::pair<Behaviour*, std::uint8_t>> live;
    live.reserve(behaviours.size() - deadBehaviours);
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (behaviours[i])
            live.emplace_back(behaviours[i], callbackSkips[i]);
    std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) {
        if (a.first->executionPriority != b.first->executionPriority)
            return a.first->executionPriority < b.first->executionPriority;
        return a.first->creationSeq < b.first->creationSeq;
    });
    behaviours.resize(live.size());
    callbackSkips.resize(live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        behaviours[i] = live[i].first;
        callbackSkips[i] = live[i].second;
        behaviours[i]->updateSlot = static_cast<int>(i);
    }
    deadBehaviours = 0;
    tailPriority = live.empty() ? 0 : live.back().first->executionPriority;
    behavioursUnsorted = false;
}

void Engine::CompactBehaviours() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (behaviours[i]) {
            behaviours[kept] = behaviours[i];
            callbackSkips[kept] = callbackSkips[i];
            behaviours[kept]->updateSlot = static_cast<int>(kept);
            ++kept;
        }
    behaviours.resize(kept);
    callbackSkips.resize(kept);
    deadBehaviours = 0;
}

} // namespace engine
