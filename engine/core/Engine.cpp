// The frame loop: the one place that says what runs in which order (see
// Engine.h), the module list it walks, and the engine's own lifetime. The
// object registry, destroys, scene loads and delayed calls live in
// EngineObjects.cpp, EngineDestroy.cpp, EngineScenes.cpp and EngineInvokes.cpp.
#include "engine/core/Engine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackOwner.h"
#include "engine/core/Dispatch.h"
#include "engine/core/Event.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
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

// Every tree gets OnDisable and OnDestroy before the destructor frees any tree, so a callback may
// still reach objects in other trees. The modules go after the objects and `current` is cleared
// last, because callbacks and destructors may ask for either.
Engine::~Engine() {
    phase = FramePhase::FinalDestroy;
    std::vector<Ref<GameObject>> roots;
    for (auto& o : objects)
        if (o && !o->transform()->parent())
            roots.emplace_back(o.get());
    for (auto& root : roots)
        if (root)
            DisableAndNotifyDestroy(root.get());
    // An OnDestroy may have freed a root, which then reads null, or moved it under another object;
    // a moved one is freed with its new tree.
    for (auto& root : roots)
        if (root && !root->transform()->parent())
            FreeTree(root.get());
    objects.clear();
    invokes.clear();
    systemOrder.clear();
    systemSlots.clear();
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

void Engine::StepFrames(int count, float fps) {
    for (int i = 0; i < count; ++i)
        Step(1.0f / fps);
}

void Engine::StepSeconds(float seconds, float fps) {
    // The small subtraction keeps float error just above a whole number from adding a frame: 0.5 s
    // at 60 fps is 30 frames, 0.51 s is 30.6 and rounds up to 31.
    int frames = static_cast<int>(std::ceil(seconds * fps - 1e-4f));
    StepFrames(frames, fps);
}

void Engine::Step(float unscaledSeconds) {
    ++time.frameCount;
    time.unscaledDeltaTime = unscaledSeconds;
    // The cap applies before the scale: with a maximum of 0.1 and a time scale of 2, a 0.5 s frame
    // gives a deltaTime of 0.2, while the unscaled clocks still advance by 0.5.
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
    WalkCallbacks(callbackLists[Behaviour::UPDATE_LIST], [](Behaviour* b) { b->Update(); });
    phase = FramePhase::Routines;
    routines.RunFrameWaits();
    RunInvokes();
    RunDelayedDestroys();
    phase = FramePhase::Animation;
    ForEachSystem([&](EngineSystem* s) { s->AnimationUpdate(); });
    phase = FramePhase::LateUpdate;
    WalkCallbacks(callbackLists[Behaviour::LATE_UPDATE_LIST], [](Behaviour* b) { b->LateUpdate(); });
    phase = FramePhase::Destroy;
    // Objects destroyed during Update or LateUpdate are freed here, before Render could draw them.
    // The second point, after the end-of-frame routines, takes requests made since.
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

// Inlined into the walks: a call per behaviour is most of what a walk costs.
template <class F> [[gnu::always_inline]] inline void Engine::CallFrameCallback(Behaviour* b, F& f) {
    try {
        CallbackOwner::Scope running(b);
        f(b);
    } catch (const std::exception& e) {
        LogCallbackException(b, e.what());
    } catch (...) {
        LogCallbackException(b, nullptr);
    }
}

template <class F> void Engine::WalkCallbacks(CallbackList& list, F f) {
    list.Walk([this, &f](Behaviour* b) { CallFrameCallback(b, f); });
}

// Walks by index because callbacks may add behaviours and the vector may reallocate; freed ones
// leave a null entry behind. Sorting waits while an outer walk is running, since it would move
// entries under that walk's index.
template <class F> void Engine::ForEachLiveBehaviour(F f) {
    // Behaviours made during the walk are not started yet, so they are
    // skipped until their Start has run.
    if (behavioursUnsorted && walkingBehaviours == 0)
        SortBehaviours();
    ++walkingBehaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* b = behaviours[i];
        if (b && b->started && b->IsLive() && !(b->skipCallbacks & Behaviour::SKIP_DYING))
            CallFrameCallback(b, f);
    }
    --walkingBehaviours;
}

// `b` may dangle here, so it is compared by address and read only once it is found in the list.
void Engine::LogCallbackException(Behaviour* b, const char* what) {
    // The callback may have freed its own behaviour: name it only if it is still there.
    if (std::find(behaviours.begin(), behaviours.end(), b) == behaviours.end())
        return;
    if (what)
        LogError(Str("Exception in ", b->TypeName(), " on '", b->name(), "': ", what));
    else
        LogError(Str("Exception in ", b->TypeName(), " on '", b->name(), "'"));
}

void Engine::RefreshCallbacks(Behaviour* b) {
    const bool called = b->frameCallbacks && b->started && b->IsLive() && !(b->skipCallbacks & Behaviour::SKIP_DYING);
    for (int list = 0; list < Behaviour::CALLBACK_LISTS; ++list) {
        // Each list has its own skip bit: with only bit 1 set, the behaviour stays out of list 1
        // but joins 0 and 2. One that is dying, not live or not started leaves all three.
        if (called && !(b->skipCallbacks & (1u << list)))
            callbackLists[list].Join(b);
        else
            callbackLists[list].Leave(b);
    }
}

void Engine::LeaveCallbacks(Behaviour* b) {
    for (CallbackList& list : callbackLists)
        list.Leave(b);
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
        // Only the swap holds the lock. A callback can therefore call Post without deadlocking,
        // and what it posts runs in the next frame.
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
    // Freed behaviours are null in the start queue; counting them as priority 0 keeps the ordering
    // consistent for the sort.
    return (a ? a->ExecutionPriority() : 0) < (b ? b->ExecutionPriority() : 0);
}
} // namespace

void Engine::RunStarts() {
    // Starts queued by a Start run in this phase too, sorted among themselves.
    std::size_t sortedUpTo = 0;
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        // Reaching the end of the sorted part sorts whatever was queued since. With three entries,
        // i = 0 sorts 0 to 2; if their Starts queue two more, i = 3 sorts entries 3 and 4.
        if (i == sortedUpTo) {
            std::stable_sort(startQueue.begin() + static_cast<std::ptrdiff_t>(i), startQueue.end(), RunsBefore);
            sortedUpTo = startQueue.size();
        }
        Behaviour* b = startQueue[i];
        if (!b)
            continue;
        // Cleared before the checks, so a behaviour skipped here can be queued again later, as
        // SetDying does when it is spared.
        b->startQueued = false;
        if (!b->IsLive() || b->started || (b->skipCallbacks & Behaviour::SKIP_DYING))
            continue;
        // Set before the call: RefreshCallbacks only lists started behaviours, and a Start that
        // throws is logged and not run again.
        b->started = true;
        RefreshCallbacks(b);
        Guard(b, "Start", [b] { b->Start(); });
    }
    startQueue.clear();
}

void Engine::RunFixedSteps() {
    time.fixedAccumulator += time.deltaTime;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The 1e-7
    // lets a sum that rounding left just short count as a whole step; the slightly negative
    // remainder is reset below.
    while (time.fixedAccumulator + 1e-7 >= time.fixedDeltaTime && time.fixedDeltaTime > 0.0f) {
        time.fixedAccumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        ++time.fixedStepCount;
        time.inFixedStep = true;
        WalkCallbacks(callbackLists[Behaviour::FIXED_UPDATE_LIST], [](Behaviour* b) { b->FixedUpdate(); });
        // All modules finish their step before any delivers events, so receivers see the completed
        // step.
        ForEachSystem([&](EngineSystem* s) { s->FixedStep(time.fixedDeltaTime); });
        ForEachSystem([&](EngineSystem* s) { s->DeliverFixedEvents(); });
        routines.RunFixedUpdate();
        time.inFixedStep = false;
    }
    if (time.fixedAccumulator < 0.0)
        time.fixedAccumulator = 0.0;
}

std::size_t Engine::NextSystemSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Engine::AddSystem(std::size_t slot, std::unique_ptr<EngineSystem> system) {
    EngineSystem* raw = system.get();
    systems.push_back(std::move(system));
    if (slot >= systemSlots.size())
        systemSlots.resize(slot + 1, nullptr);
    // Filled at once, even during a walk, so the next System<T>() finds this module instead of
    // making a second one.
    systemSlots[slot] = raw;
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

void Engine::SendApplicationPause(bool paused) {
    ForEachLiveBehaviour([paused](Behaviour* b) { b->OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
    ForEachLiveBehaviour([focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}
// Reaches started, live behaviours only; an exception in one is logged and the walk goes on to the
// next.
void Engine::SendApplicationQuit() {
    ForEachLiveBehaviour([](Behaviour* b) { b->OnApplicationQuit(); });
}

} // namespace engine
