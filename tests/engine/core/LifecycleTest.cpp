// The lifecycle as a table: which callback runs in which frame and phase.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all tests in this program, so SetUp clears it and Take empties it. The order of its
// lines is the order in which callbacks ran.
std::vector<std::string> journal;

// The switch has no default, so a compiler that warns on unhandled enumerators will point out a
// phase added later. Until a case exists, such a phase prints as "?".
const char* PhaseName(FramePhase phase) {
    switch (phase) {
    case FramePhase::Idle:
        return "idle";
    case FramePhase::Events:
        return "events";
    case FramePhase::Queue:
        return "queue";
    case FramePhase::SceneLoad:
        return "load";
    case FramePhase::Start:
        return "start";
    case FramePhase::Fixed:
        return "fixed";
    case FramePhase::Pointer:
        return "pointer";
    case FramePhase::Update:
        return "update";
    case FramePhase::Routines:
        return "routines";
    case FramePhase::Animation:
        return "animation";
    case FramePhase::LateUpdate:
        return "late";
    case FramePhase::Destroy:
        return "destroy";
    case FramePhase::Render:
        return "render";
    case FramePhase::EndOfFrame:
        return "endofframe";
    case FramePhase::FinalDestroy:
        return "finaldestroy";
    }
    return "?";
}

// Builds one line as who.what@frame:phase, so Awake of x in the load phase of frame 1 gives
// "x.Awake@1:load". Needs a current Engine, since frame and phase are read from it at the moment
// of the call. The cast is there because TimeData is called on a non-const Engine.
void Note(const std::string& who, const std::string& what) {
    const Engine& e = Engine::Current();
    journal.push_back(who + "." + what + "@" + std::to_string(const_cast<Engine&>(e).TimeData().frameCount) + ":" +
                      PhaseName(e.Phase()));
}

// Logs its lifecycle callbacks under label. With logUpdates off, Update adds no line but still
// runs onUpdate, which keeps the expected lists short over many frames.
class Recorder : public Behaviour {
public:
    std::string label = "r";
    bool logUpdates = true;
    // One-shot hook: runs in the next Update and is cleared before the call.
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { Note(label, "Awake"); }
    void OnEnable() override { Note(label, "OnEnable"); }
    void Start() override { Note(label, "Start"); }
    void Update() override {
        if (logUpdates)
            Note(label, "Update");
        if (onUpdate) {
            // The callable is copied and the member cleared first, so the handler may set a new
            // onUpdate for the next frame and is not destroyed while it runs.
            auto f = onUpdate;
            onUpdate = nullptr;
            f(*this);
        }
    }
    void OnDisable() override { Note(label, "OnDisable"); }
    void OnDestroy() override { Note(label, "OnDestroy"); }
};

// The label is set after AddComponent returns. Inside a scene build Awake comes later and already
// logs the new label, as the "x.Awake" line in the first test shows.
Recorder* MakeRecorder(const std::string& label, Transform* parent = nullptr, bool logUpdates = true) {
    GameObject* go = GameObject::Create(label, parent);
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    r->logUpdates = logUpdates;
    return r;
}

struct LifecycleTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so each one starts with its own engine, with
    // frame count 0 and no scenes from an earlier test.
    Engine engine;
    void SetUp() override { journal.clear(); }
    // Returns the lines since the last Take and empties the journal. A bare Take() call throws
    // away setup lines the test does not care about.
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }
};

using Lines = std::vector<std::string>;

// LoadScene only queues the request; the build runs in the load phase of frame 1. Start follows in
// the same frame, ahead of the first Update, and does not repeat in frame 2.
TEST_F(LifecycleTest, SceneLoadRunsAwakeEnableInBuildThenStartBeforeFirstUpdate) {
    engine.RegisterScene("a", [] { MakeRecorder("x"); });
    engine.LoadScene("a");
    engine.StepFrames(2);
    EXPECT_EQ(Take(), (Lines{"x.Awake@1:load", "x.OnEnable@1:load", "x.Start@1:start", "x.Update@1:update",
                             "x.Update@2:update"}));
}

TEST_F(LifecycleTest, AwakeSeesFieldsSetAfterAddComponentInsideTheBuild) {
    std::string seen;
    struct Reader : Behaviour {
        std::string value = "default";
        std::string* out = nullptr;
        // Writes through out, which is still null when AddComponent returns. The test therefore
        // depends on Awake waiting until the build function has finished.
        void Awake() override { *out = value; }
    };
    engine.RegisterScene("a", [&] {
        auto* r = GameObject::Create("o")->AddComponent<Reader>();
        r->out = &seen;
        r->value = "set in the scene";
    });
    engine.LoadSceneNow("a");
    EXPECT_EQ(seen, "set in the scene");
}

TEST_F(LifecycleTest, InstantiateActiveAndInactiveTemplates) {
    Ref<GameObject> templ;
    engine.RegisterScene("a", [&] {
        Recorder* t = MakeRecorder("t", nullptr, false);
        // Switched off while the scene is still being built, before Awake was due, so not even
        // OnDisable is logged.
        t->gameObject()->SetActive(false);
        templ = t->gameObject();
    });
    engine.LoadSceneNow("a");
    EXPECT_EQ(Take(), Lines{}); // an inactive template never wakes

    Recorder* driver = nullptr;
    {
        // The driver is set up inside a build scope that closes before the first frame. Whatever
        // it logs while waking is dropped by the Take below.
        BuildScope scope;
        driver = MakeRecorder("d", nullptr, false);
    }
    Ref<GameObject> inactiveCopy;
    driver->onUpdate = [&](Recorder&) {
        GameObject* copy = Instantiate(templ.get());
        inactiveCopy = copy;
        // The copy has not woken yet, so the new label is in place when its Awake finally runs.
        copy->GetComponent<Recorder>()->label = "c";
        Note("d", "instantiated");
    };
    Take();
    engine.StepFrames(1);
    // Copying an inactive template logs nothing. The driver has logUpdates off, so its single
    // update line comes from the handler.
    EXPECT_EQ(Take(), (Lines{"d.Start@1:start", "d.instantiated@1:update"}));
    ASSERT_TRUE(inactiveCopy);
    EXPECT_FALSE(inactiveCopy->activeSelf());

    // Activation wakes the copy inside the call, between frames, hence frame 1 and idle. Start
    // still waits for the start phase of frame 2.
    inactiveCopy->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.Awake@1:idle", "c.OnEnable@1:idle"}));
    engine.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"c.Start@2:start"})); // logUpdates copied as false
}

TEST_F(LifecycleTest, InstantiateAnActiveObjectWakesAtOnce) {
    engine.RegisterScene("a", [] {});
    engine.LoadSceneNow("a");
    Recorder* source = MakeRecorder("s");
    Take();
    // No frame has been stepped, so the lines carry frame 0. The copy wakes inside Instantiate, so
    // its fields must be copied before Awake for the label to read "s".
    GameObject* copy = Instantiate(source->gameObject());
    EXPECT_EQ(Take(), (Lines{"s.Awake@0:idle", "s.OnEnable@0:idle"})); // the copy keeps the label
    EXPECT_NE(copy, source->gameObject());
    EXPECT_EQ(copy->name, "s");
}

TEST_F(LifecycleTest, SetActiveBothWaysAndDisabledBeforeStart) {
    engine.RegisterScene("a", [] {});
    engine.LoadSceneNow("a");
    Recorder* r = MakeRecorder("x");
    engine.StepFrames(1);
    Take();
    // Start has already run in frame 1, so switching off and on gives one OnDisable and one
    // OnEnable, with no second Awake or Start. Frame 2 logs nothing because the object is
    // inactive.
    r->gameObject()->SetActive(false);
    engine.StepFrames(1);
    r->gameObject()->SetActive(true);
    engine.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"x.OnDisable@1:idle", "x.OnEnable@2:idle", "x.Update@3:update"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheDestroyPoint) {
    engine.RegisterScene("a", [] {
        Recorder* a = MakeRecorder("a");
        Recorder* b = MakeRecorder("b");
        Ref<GameObject> target = b->gameObject();
        // Captures the Ref by value, because the handler runs long after the build function's
        // locals are gone.
        a->onUpdate = [target](Recorder&) { Destroy(target.get()); };
    });
    engine.LoadSceneNow("a");
    Take();
    engine.StepFrames(2);
    // b is being destroyed once a's Update asked for it: it gets no Update of its own.
    EXPECT_EQ(Take(), (Lines{"a.Start@1:start", "b.Start@1:start", "a.Update@1:update", "b.OnDisable@1:destroy",
                             "b.OnDestroy@1:destroy", "a.Update@2:update"}));
}

// Destroying the parent takes the whole subtree: every OnDisable comes first, parent before child,
// then every OnDestroy in the same order.
TEST_F(LifecycleTest, DestroyOfAParentTakesTheChildrenAndRefsGoDark) {
    engine.RegisterScene("a", [] {});
    engine.LoadSceneNow("a");
    Recorder* parent = MakeRecorder("p", nullptr, false);
    Recorder* child = MakeRecorder("c", parent->transform(), false);
    Ref<Recorder> childRef = child;
    Ref<GameObject> parentRef = parent->gameObject();
    Take();
    Destroy(parent->gameObject());
    EXPECT_TRUE(childRef); // deferred
    engine.StepFrames(1);
    // Destroyed before their first frame: no Start.
    EXPECT_EQ(Take(), (Lines{"p.OnDisable@1:destroy", "c.OnDisable@1:destroy", "p.OnDestroy@1:destroy",
                             "c.OnDestroy@1:destroy"}));
    // The Refs turn null by themselves once the objects are gone. The raw parent and child
    // pointers must not be used after the step.
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(childRef.get(), nullptr);
}

TEST_F(LifecycleTest, LoadRequestedMidFrameTakesEffectNextFrameAndKeptObjectsSurvive) {
    Ref<Recorder> kept;
    engine.RegisterScene("a", [&] {
        MakeRecorder("old", nullptr, false);
        Recorder* k = MakeRecorder("kept", nullptr, false);
        DontDestroyOnLoad(k->gameObject());
        kept = k;
        // The request is made in the update phase of frame 1, after that frame's load phase, so
        // scene "a" stays active until frame 2.
        k->onUpdate = [](Recorder&) {
            SceneManager::LoadScene("b");
            Note("kept", "requested");
        };
    });
    engine.RegisterScene("b", [] { MakeRecorder("new", nullptr, false); });
    engine.LoadSceneNow("a");
    engine.StepFrames(1);
    Take();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "a");
    engine.StepFrames(1);
    // The old scene is torn down before the new one wakes, all within one load phase. The kept
    // object logs neither OnDisable nor a second Awake.
    EXPECT_EQ(Take(), (Lines{"old.OnDisable@2:load", "old.OnDestroy@2:load", "new.Awake@2:load", "new.OnEnable@2:load",
                             "new.Start@2:start"}));
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "b");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    // One entry per load: index 0 for "a", index 1 for "b".
    ASSERT_EQ(engine.Journals().Entries("scenes").size(), 2u);
    EXPECT_EQ(engine.Journals().Entries("scenes")[1]["scene"], "b");
}

// The thrower is created before x, so x.Update in the journal shows that the update pass continued
// past the exception.
TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndOthersGoOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine.RegisterScene("a", [] {
        GameObject::Create("t")->AddComponent<Thrower>();
        MakeRecorder("x");
    });
    engine.LoadSceneNow("a");
    Take();
    engine.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"x.Start@1:start", "x.Update@1:update"}));
}

TEST_F(LifecycleTest, FixedStepAccumulatorAtTimeScaleOneAndZero) {
    int steps = 0;
    struct Counter : Behaviour {
        // A local struct cannot capture the test's variables, so the counter is reached through a
        // pointer. It is set in the build, before any fixed step can run.
        int* steps = nullptr;
        void FixedUpdate() override { ++*steps; }
    };
    engine.RegisterScene("a", [&] { GameObject::Create("c")->AddComponent<Counter>()->steps = &steps; });
    engine.LoadSceneNow("a");
    // 60 frames at 60 frames per second make 1 s, and 1 / 0.02 gives 50 steps.
    engine.StepFrames(60, 60.0f); // one second at 0.02 s steps
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0.0f);
    engine.StepFrames(60, 60.0f);
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(0.005f);
    engine.StepFrames(6, 60.0f); // 0.1 s
    // 6 frames make 0.1 s, and 0.1 / 0.005 adds 20 steps to the 50. One step of slack allows for
    // float rounding in the accumulated time.
    EXPECT_NEAR(steps, 70, 1);
}

// A Ref to an object inside the copied subtree must point at the copy's own child, while a Ref to
// an object outside it keeps its target.
TEST_F(LifecycleTest, InstantiateRepointsRefsIntoTheCopy) {
    struct Linker : Behaviour {
        Ref<GameObject> child;
        Ref<GameObject> outside;
    };
    engine.RegisterScene("a", [] {});
    engine.LoadSceneNow("a");
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    auto* link = root->AddComponent<Linker>();
    link->child = child;
    link->outside = outside;
    GameObject* copy = Instantiate(root);
    auto* copiedLink = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copiedLink->child.get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_NE(copiedLink->child.get(), child);
    EXPECT_EQ(copiedLink->outside.get(), outside);
}

} // namespace
