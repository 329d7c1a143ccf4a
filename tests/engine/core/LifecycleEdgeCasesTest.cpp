// Lifecycle and ownership edge cases: callbacks that destroy, reparent or
// spawn while the engine walks its objects.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Removes itself from its object while the engine is going through the components to wake them.
struct SelfDestroyOnAwake : Behaviour {
    void Awake() override { DestroyImmediate(this); }
};
struct CountAwake : Behaviour {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// 1. A component destroyed immediately in Awake makes the next one skip Awake.
TEST(LifecycleEdgeCases, DestroyImmediateInAwakeStillWakesTheNextComponent) {
    Engine engine;
    GameObject* go = nullptr;
    CountAwake* counter = nullptr;
    {
        // Both components are added before either wakes, so the first one's removal happens with
        // the second still waiting for its Awake.
        BuildScope scope;
        go = GameObject::Create("a");
        go->AddComponent<SelfDestroyOnAwake>();
        counter = go->AddComponent<CountAwake>();
    }
    // Exactly one: the second component is neither skipped nor woken twice.
    EXPECT_EQ(counter->awakes, 1);
    EXPECT_TRUE(counter->IsLive());
}

// Frees its own object from inside the callback, so whoever caused the disable is left with a
// pointer to a freed object.
struct DestroyObjectOnDisable : Behaviour {
    void OnDisable() override { DestroyImmediate(gameObject()); }
};

// 2. SetParent under an inactive parent; OnDisable destroys the object.
TEST(LifecycleEdgeCases, SetParentSurvivesACallbackDestroyingTheObject) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->AddComponent<DestroyObjectOnDisable>();
    // Moving an active child under an inactive parent disables it, so OnDisable frees the child
    // while SetParent is still running.
    child->transform()->SetParent(parent->transform(), false);
    // The child pointer must not be used any more, so the check goes by name.
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

struct DestroyOtherOnDestroy : Behaviour {
    Ref<GameObject> other;
    void OnDestroy() override {
        // The other object may have been freed first during shutdown; the reference is then empty
        // and there is nothing to do.
        if (other)
            DestroyImmediate(other.get());
    }
};

// 3. Shutting down: an OnDestroy that immediately destroys another root.
TEST(LifecycleEdgeCases, ShutdownSurvivesOnDestroyDestroyingAnotherRoot) {
    // Held by pointer so that the shutdown can be started at a chosen place within the test.
    auto engine = std::make_unique<Engine>();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<DestroyOtherOnDestroy>()->other = b;
    engine.reset();
    // The shutdown leaves nothing to inspect, so getting this far is the result.
    SUCCEED();
}

// 4. Instantiate of an object as a child of itself.
TEST(LifecycleEdgeCases, InstantiateUnderItselfCopiesOnce) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject::Create("kid", a->transform());
    // The copy becomes a child of the very object being copied, so it must not turn up among the
    // children to copy.
    GameObject* copy = Instantiate(a, a->transform());
    ASSERT_NE(copy, nullptr);
    // The original has its kid and the copy. The copy has just a kid, which shows it does not
    // contain itself.
    EXPECT_EQ(a->transform()->childCount(), 2);
    EXPECT_EQ(copy->transform()->childCount(), 1);
}

// 5. A kept root moved under a scene object and back out stays in that scene.
TEST(LifecycleEdgeCases, KeptRootReparentedIntoSceneIsNotKeptAnymore) {
    Engine engine;
    engine.RegisterScene("one", [] { GameObject::Create("sceneRoot"); });
    engine.RegisterScene("two", [] {});
    engine.LoadSceneNow("one");
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef(kept);
    // Joining a scene object's tree takes the root out of the kept scene, and becoming a root
    // again does not put it back.
    kept->transform()->SetParent(GameObject::Find("sceneRoot")->transform(), true);
    kept->transform()->SetParent(nullptr, true);
    EXPECT_NE(kept->SceneHandle(), Engine::KEPT_SCENE_HANDLE);
    engine.LoadScene("two");
    engine.StepFrames(1);
    // It now belongs to the scene being left, so loading the next one frees it.
    EXPECT_FALSE(keptRef);
}

// 6. A scene child moved under a kept root and back out stays kept.
TEST(LifecycleEdgeCases, SceneObjectMovedThroughAKeptRootBelongsToTheScene) {
    Engine engine;
    engine.RegisterScene("one", [] { GameObject::Create("obj"); });
    engine.RegisterScene("two", [] {});
    engine.LoadSceneNow("one");
    GameObject* keptRoot = GameObject::Create("keptRoot");
    DontDestroyOnLoad(keptRoot);
    GameObject* obj = GameObject::Find("obj");
    Ref<GameObject> ref(obj);
    obj->transform()->SetParent(keptRoot->transform(), true);
    // The object took on the kept scene under its kept parent and holds on to it as a root, so it
    // outlives the scene it was made in.
    obj->transform()->SetParent(nullptr, true);
    EXPECT_EQ(obj->SceneHandle(), Engine::KEPT_SCENE_HANDLE);
    engine.LoadScene("two");
    engine.StepFrames(1);
    EXPECT_TRUE(ref);
}

// 7. WaitForFixedUpdate from inside FixedUpdate resumes after that step's physics.
int fixedStepAtResume = -1;
// Notes the number of the fixed step in which it is resumed, to compare with the step that started
// it.
Routine WaitFixed() {
    co_await WaitForFixedUpdate{};
    fixedStepAtResume = static_cast<int>(Engine::Current().TimeData().fixedStepCount);
}
struct StartsInFixed : Behaviour {
    bool done = false;
    int stepAtStart = -1;
    void FixedUpdate() override {
        // The routine is started once; a second start would overwrite the recorded step.
        if (done)
            return;
        done = true;
        stepAtStart = static_cast<int>(Engine::Current().TimeData().fixedStepCount);
        StartRoutine(WaitFixed());
    }
};
TEST(LifecycleEdgeCases, WaitForFixedUpdateStartedInFixedUpdateResumesInThatStep) {
    Engine engine;
    auto* b = GameObject::Create("a")->AddComponent<StartsInFixed>();
    engine.StepFrames(10, 50.0f);
    // Equal counts mean the routine resumed within the step that started it. Waiting for the next
    // step would give a higher number.
    EXPECT_EQ(fixedStepAtResume, b->stepAtStart);
}

// 8. Objects spawned in OnDestroy during a scene unload leak into the new scene.
struct SpawnOnDestroy : Behaviour {
    // Creates an object while the old scene is being taken down.
    void OnDestroy() override { GameObject::Create("leak"); }
};
TEST(LifecycleEdgeCases, ObjectSpawnedDuringUnloadDoesNotReachTheNewScene) {
    Engine engine;
    engine.RegisterScene("one", [] { GameObject::Create("a")->AddComponent<SpawnOnDestroy>(); });
    engine.RegisterScene("two", [] {});
    engine.LoadSceneNow("one");
    engine.LoadScene("two");
    engine.StepFrames(1);
    // The spawned object must be gone by the end of the step that brings in the second scene.
    EXPECT_EQ(GameObject::Find("leak"), nullptr);
}

} // namespace
namespace {
// After the first wait, the engine resumes the routine, which frees its own owner and then
// suspends again. The failure line is reached only if it is resumed once more.
struct SelfKillRoutine : Behaviour {
    Routine Body() {
        co_await NextFrame{};
        DestroyImmediate(gameObject());
        co_await NextFrame{};
        ADD_FAILURE() << "resumed on a destroyed owner";
    }
    void Start() override { StartRoutine(Body()); }
};
TEST(LifecycleEdgeCases, RoutineDestroyingItsOwnObjectIsNotResumed) {
    Engine engine;
    GameObject::Create("a")->AddComponent<SelfKillRoutine>();
    // With two such objects, one routine ends its owner while another is still waiting for its
    // turn.
    GameObject::Create("b")->AddComponent<SelfKillRoutine>();
    // Enough frames for the start, the resume that destroys the owner, and any wrong resume after
    // it.
    engine.StepFrames(5);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}
struct SelfKillInvoke : Behaviour {
    void Start() override {
        // The first call frees the component that the repeat belongs to, while the repeat itself
        // and the other call below are still registered.
        InvokeRepeating("k", 0.0f, 0.01f, [this] { DestroyImmediate(gameObject()); });
        Invoke("other", 0.0f, [] {});
    }
};
TEST(LifecycleEdgeCases, DelayedCallDestroyingItsOwnObjectIsSafe) {
    Engine engine;
    GameObject::Create("a")->AddComponent<SelfKillInvoke>();
    engine.StepFrames(3);
    // Each object destroyed itself from its own delayed call, and the remaining steps ran without
    // it.
    EXPECT_EQ(engine.ObjectCount(), 0u);
}
} // namespace
