#pragma once
// The frame loop and the owner of every scene object. One Engine exists at a
// time (tests make one per test); the static facades (Time, SceneManager,
// GameObject::Find...) reach it through Engine::Current().
//
// Frame order:
//  (1) platform events and the input snapshot     (EngineSystem::BeginFrame)
//  (2) callbacks queued from other threads        (Post)
//  (3) a pending scene load
//  (4) Start of new components, in creation order
//  (5) fixed steps: FixedUpdate, physics step, buffered contact events,
//      WaitForFixedUpdate routines
//  (6) pointer events to colliders and UI
//  (7) Update
//  (8) routines waiting for the next frame, seconds, real seconds or a
//      condition; delayed calls by name; delayed destroys
//  (9) tweens and animators
//  (10) LateUpdate
//  (11) destroy point
//  (12) render
//  (13) routines waiting for the end of the frame
//  (14) destroy point
#include "engine/core/CallbackList.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Journal.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
template <class... Args> class Event;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // Runs one frame of the given unscaled length.
    void Step(float unscaledSeconds);
    // Runs `count` frames of 1/fps seconds.
    void StepFrames(int count, float fps = 60.0f);
    // Runs frames of 1/fps until `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float fps = 60.0f);

    FramePhase Phase() const { return phase; }
    TimeState& TimeData() { return time; }

    // The wall clock in UTC seconds. By default the system clock; with
    // FollowFramesWithWallClock it starts at the system clock and advances
    // with the frames (headless runs).
    void SetWallClock(std::function<double()> clock);
    void FollowFramesWithWallClock();
    double WallClock() const;

    // Thread-safe; the callback runs on the main thread in phase (2).
    void Post(std::function<void()> callback);

    // Scenes.
    int RegisterScene(const std::string& name, std::function<void()> builder);
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Applies a pending load now (tests and the first scene).
    void LoadSceneNow(const std::string& name);
    const Scene& ActiveScene() const { return activeScene; }
    int SceneCount() const { return static_cast<int>(sceneTable.size()); }
    std::string SceneName(int buildIndex) const;
    bool HasPendingLoad() const { return pendingLoad >= 0; }
    Event<Scene, LoadSceneMode>& SceneLoaded();

    // Modules.
    template <class T> T& System() {
        const std::size_t slot = SystemSlot<T>();
        if (slot < systemSlots.size() && systemSlots[slot])
            return *static_cast<T*>(systemSlots[slot]);
        auto created = std::make_unique<T>();
        T& ref = *created;
        AddSystem(slot, std::move(created));
        return ref;
    }
    template <class T> T* FindSystem() const {
        const std::size_t slot = SystemSlot<T>();
        return slot < systemSlots.size() ? static_cast<T*>(systemSlots[slot]) : nullptr;
    }

    // Application events, sent to every live behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    Journal& Journals() { return journal; }
    RoutineScheduler& Routines() { return routines; }

    // Visits every live object in creation order.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    std::size_t ObjectCount() const;

    // Called by the object model.
    GameObject* NewObject(std::string name);
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void Keep(GameObject* root);
    void OnComponentAttached(Component* component);
    void RefreshObject(GameObject* object);
    void RefreshComponent(Component* component);
    void OnHierarchyActiveChanged(const std::vector<GameObject*>& changed, bool nowActive);
    // After a reparent: whether the object goes with a destroyed tree now.
    void OnReparented(GameObject* object);
    void BeginBuildScope();
    void EndBuildScope();
    bool InBuildScope() const { return buildDepth > 0; }
    void Invoke(Behaviour* owner, const std::string& name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(const Behaviour* owner, const std::string* name);
    bool IsInvoking(const Behaviour* owner, const std::string& name) const;
    // A type's execution order changed: every behaviour re-reads its own.
    void OnExecutionOrderChanged();
    // Puts a behaviour in or out of the frame callbacks' lists after its
    // state changed (started, enabled, active, being destroyed, overriding).
    void RefreshCallbacks(Behaviour* b);

    static constexpr int KEPT_SCENE_HANDLE = -1;

private:
    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    struct PendingInvoke {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        std::string name;
        double at;
        float rate;
        std::function<void()> call;
        bool cancelled = false;
    };

    void AddSystem(std::size_t slot, std::unique_ptr<EngineSystem> system);
    // A small number per module type, the same for every engine of the
    // process: modules are asked for many times a frame, and a lookup by
    // type name cost more than most of the answers' work.
    template <class T> static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }
    static std::size_t NextSystemSlot();
    void JoinSystemOrder(EngineSystem* system);
    template <class F> void ForEachSystem(F call);
    void RunQueue();
    void ApplyPendingLoad();
    void BuildScene(int buildIndex);
    void RunStarts();
    void RunFixedSteps();
    template <class F> void WalkCallbacks(CallbackList& list, F f);
    template <class F> void ForEachLiveBehaviour(F f);
    template <class F> void CallFrameCallback(Behaviour* b, F& f);
    void LeaveCallbacks(Behaviour* b);
    void StopForDestroy(Behaviour* b);
    void ForgetBehaviour(Behaviour* b);
    void LogCallbackException(Behaviour* b, const char* what);
    void RunInvokes();
    void RunDelayedDestroys();
    void DestroyPoint();
    void FreeTree(GameObject* root);
    void DisableAndNotifyDestroy(GameObject* object);
    void SetDying(Behaviour* b, bool dying);
    void SetTreeDying(GameObject* root, bool dying);
    void DestroyComponentNow(Component* component);
    void CompactBehaviours();
    void SortBehaviours();
    void CompactObjects();
    void Guard(Component* component, const char* callback, const std::function<void()>& call);

    TimeState time;
    FramePhase phase = FramePhase::Idle;
    std::function<double()> wallClock;
    double wallClockOffset = 0.0;
    bool wallFollowsFrames = false;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::size_t liveObjects = 0;
    std::vector<Behaviour*> behaviours; // all with frame callbacks
    // The behaviours each frame callback is called on: FixedUpdate, Update, LateUpdate.
    CallbackList callbackLists[3] = {CallbackList(0), CallbackList(1), CallbackList(2)};
    std::size_t deadBehaviours = 0;
    std::uint64_t nextBehaviourSeq = 0;
    int tailPriority = 0;            // priority of the last behaviour in the list
    bool behavioursUnsorted = false; // sorted by priority before the next walk
    int walkingBehaviours = 0;
    std::vector<Behaviour*> startQueue;
    std::vector<Ref<GameObject>> buildPending;
    int buildDepth = 0;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<PendingDestroy> delayedDestroys;
    std::vector<PendingInvoke> invokes;

    struct SceneEntry {
        std::string name;
        std::function<void()> builder;
    };
    std::vector<SceneEntry> sceneTable;
    Scene activeScene;
    int nextSceneHandle = 1;
    int pendingLoad = -1;
    std::unique_ptr<Event<Scene, LoadSceneMode>> sceneLoaded;

    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::vector<EngineSystem*> systemOrder;
    std::vector<EngineSystem*> joiningSystems; // made during a walk
    int walkingSystems = 0;
    std::vector<EngineSystem*> systemSlots; // by SystemSlot, null where none

    std::mutex queueMutex;
    std::vector<std::function<void()>> queue;

    RoutineScheduler routines;
    Journal journal;
};

// Walks the modules; those made during the walk join when it ends.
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

} // namespace engine
