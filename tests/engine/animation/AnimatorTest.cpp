// The animator as a game sees it: states switched by triggers and exit
// times, state behaviours, events, animated properties, and the frame phase
// it runs in.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatedFields.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Animators run their own copies of a state behaviour, so the recorders write to one shared list,
// which also keeps the order between objects. Being global, it outlives a test and is cleared in
// SetUp.
std::vector<std::string> journal;

// The clip has a length but no curves, which is enough for tests about states and time.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float seconds, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetLength(seconds);
    clip->loop = loop;
    return clip;
}

// Writes "<object>:<label>.<callback>#<count>" so separate copies show.
struct StateRecorder : StateMachineBehaviour {
    std::string label;
    // The counters belong to one copy of the behaviour, so a fresh copy starts again at #1. That
    // is how the tests tell a new copy from a shared one.
    int enters = 0;
    int updates = 0;
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        journal.push_back(a.name() + ":" + label + ".enter#" + std::to_string(++enters));
    }
    void OnStateUpdate(Animator& a, const AnimatorStateInfo&, int) override {
        journal.push_back(a.name() + ":" + label + ".update#" + std::to_string(++updates));
    }
    void OnStateExit(Animator& a, const AnimatorStateInfo&, int) override {
        journal.push_back(a.name() + ":" + label + ".exit");
    }
};

struct AnimatorTest : ::testing::Test {
    Engine engine;
    // Tests fill this controller before they call Build, and several animators may use it at once.
    // The two pointers below stay null until Build has loaded the scene.
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    GameObject* hero = nullptr;
    Animator* animator = nullptr;

    void SetUp() override { journal.clear(); }

    // The extra step runs in the scene builder after the animator has its controller, so it can
    // add components and children before the first frame. LoadSceneNow runs the builder before
    // Build returns, which is why callers may capture their locals by reference.
    template <class Extra> void Build(Extra extra) {
        engine.RegisterScene("s", [this, extra] {
            hero = GameObject::Create("Hero");
            animator = hero->AddComponent<Animator>();
            animator->SetRuntimeAnimatorController(controller);
            extra(*hero);
        });
        engine.LoadSceneNow("s");
    }
    void Build() {
        Build([](GameObject&) {});
    }
    bool In(const std::string& state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    // This is counted in clip lengths, not seconds: half a second into a clip of 2 s reads 0.25.
    float Time() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    // Hands over the lines written so far and empties the journal, so each check sees just what
    // happened since the last one.
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }
};

TEST_F(AnimatorTest, TriggerSwitchesStateOnceAndIsConsumed) {
    controller->AddParameter("jiggle", AnimatorControllerParameterType::Trigger);
    AnimatorState& idle = controller->AddState("Idle", Clip("idle", 1.0f, true));
    // The reference to Idle is used after this second AddState, so the controller has to keep its
    // states in place when more are added.
    AnimatorState& jiggle = controller->AddState("Jiggle", Clip("jiggle", 0.5f));
    idle.AddTransition(jiggle).AddCondition(AnimatorConditionMode::If, 0.0f, "jiggle");
    auto& back = jiggle.AddTransition(idle);
    back.hasExitTime = true;
    // Exit time is also in clip lengths: 1.0 is one full pass, here 0.5 s.
    back.exitTime = 1.0f;
    Build();

    engine.Step(0.1f);
    EXPECT_TRUE(In("Idle"));
    animator->SetTrigger("jiggle");
    animator->ResetTrigger("jiggle");
    engine.Step(0.1f);
    EXPECT_TRUE(In("Idle")) << "a reset trigger does nothing";

    animator->SetTrigger(Animator::StringToHash("jiggle"));
    EXPECT_TRUE(animator->GetBool("jiggle"));
    engine.Step(0.1f);
    EXPECT_TRUE(In("Jiggle"));
    EXPECT_TRUE(In("Base Layer.Jiggle"));
    EXPECT_FALSE(animator->GetBool("jiggle")) << "the transition consumed it";
    // Six frames of 0.1 s outlast the 0.5 s clip. Had the trigger stayed set, Idle would have left
    // for Jiggle again on the way.
    engine.StepSeconds(0.6f, 10.0f);
    EXPECT_TRUE(In("Idle")) << "back after the jiggle ended, and no second jiggle";
}

// Sets the trigger in Update and resets it in LateUpdate: it only works if
// the animator evaluates between the two.
struct TriggerPulse : Behaviour {
    Ref<Animator> target;
    bool pulse = false;
    // Update and LateUpdate bracket the animator's turn in the frame. If it ran before Update or
    // after LateUpdate, it would find the trigger already reset and stay in Idle.
    void Update() override {
        if (pulse)
            target->SetTrigger("go");
    }
    void LateUpdate() override {
        if (pulse)
            target->ResetTrigger("go");
        // Cleared after the reset above has read it, so one request lasts for exactly one frame.
        pulse = false;
    }
};

TEST_F(AnimatorTest, EvaluatesAfterUpdateAndBeforeLateUpdate) {
    controller->AddParameter("go", AnimatorControllerParameterType::Trigger);
    AnimatorState& idle = controller->AddState("Idle");
    idle.AddTransition(controller->AddState("Go")).AddCondition(AnimatorConditionMode::If, 0.0f, "go");
    TriggerPulse* pulse = nullptr;
    Build([&](GameObject& o) {
        pulse = o.AddComponent<TriggerPulse>();
        pulse->target = animator;
    });
    // A first frame with no pulse lets the scene settle in Idle, so the switch can come only from
    // the pulsed frame.
    engine.StepFrames(1);
    pulse->pulse = true;
    engine.StepFrames(1);
    EXPECT_TRUE(In("Go"));
}

TEST_F(AnimatorTest, ExitTimeSwitchesWhereTimePassesItAndCarriesTheRest) {
    AnimatorState& a = controller->AddState("A", Clip("a", 1.0f));
    AnimatorState& b = controller->AddState("B", Clip("b", 2.0f));
    auto& t = a.AddTransition(b);
    t.hasExitTime = true;
    t.exitTime = 0.75f;
    Build();

    for (int i = 0; i < 7; ++i)
        engine.Step(0.1f);
    EXPECT_TRUE(In("A"));
    EXPECT_NEAR(Time(), 0.7f, 1e-4f);
    engine.Step(0.1f); // 0.7 -> 0.8 passes 0.75; 0.05 s left over for B (2 s long)
    EXPECT_TRUE(In("B"));
    // The 0.05 s left over is divided by B's length of 2 s, which gives 0.025. Starting B at zero
    // would lose that time and make chained clips drift with the frame rate.
    EXPECT_NEAR(Time(), 0.025f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
}

TEST_F(AnimatorTest, ExitTimeFromOneWaitsForItsConditions) {
    controller->AddParameter("ready", AnimatorControllerParameterType::Bool);
    AnimatorState& a = controller->AddState("A", Clip("a", 0.5f));
    auto& t = a.AddTransition(controller->AddState("B"));
    t.hasExitTime = true;
    t.exitTime = 1.0f;
    t.AddCondition(AnimatorConditionMode::If, 0.0f, "ready");
    Build();

    // Ten frames of 0.1 s cover the 0.5 s clip twice. The exit time is long past, but the unmet
    // condition holds the state in A.
    engine.StepSeconds(1.0f, 10.0f);
    EXPECT_TRUE(In("A"));
    EXPECT_NEAR(Time(), 2.0f, 1e-4f) << "a clip that does not loop keeps counting";
    animator->SetBool("ready", true);
    // An update of zero seconds evaluates transitions without moving time. The switch still
    // happens, so an exit time of 1 that has gone by stays satisfied and does not have to be
    // passed again.
    animator->Update(0.0f);
    EXPECT_TRUE(In("B"));
}

TEST_F(AnimatorTest, StateBehavioursGetEnterUpdateExitPerAnimator) {
    controller->AddParameter("go", AnimatorControllerParameterType::Trigger);
    AnimatorState& idle = controller->AddState("Idle");
    AnimatorState& run = controller->AddState("Run");
    idle.AddTransition(run).AddCondition(AnimatorConditionMode::If, 0.0f, "go");
    // The label is set on the controller's behaviour, before any animator has made its copy, so
    // the copies carry it along.
    idle.AddStateMachineBehaviour<StateRecorder>().label = "Idle";
    run.AddStateMachineBehaviour<StateRecorder>().label = "Run";
    Build();

    engine.StepFrames(2);
    // Two frames give one enter and one update: the frame that enters a state does not update it
    // as well. The switch to Run below has the same rhythm, with exit and enter in one frame and
    // the first update in the next.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Hero:Idle.enter#1", "Hero:Idle.update#1"}));
    animator->SetTrigger("go");
    engine.StepFrames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Hero:Idle.exit", "Hero:Run.enter#1", "Hero:Run.update#1"}));

    GameObject* copy = Instantiate(hero);
    // The name goes into the journal when the copy enters its state, so it has to be changed
    // before the next frame runs.
    copy->name = "Copy";
    engine.StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Hero:Run.update#2", "Copy:Idle.enter#1"}))
        << "the copy runs its own behaviour copies from the default state";
}

// Takes the events by name and records what they carried.
struct EventLog : Behaviour, AnimationEventReceiver {
    std::vector<std::string> got;
    // The result tells the caller whether the name was taken. Returning false for other names lets
    // an event that nobody handles be noticed.
    bool OnAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName == "Start")
            got.push_back("Start " + std::to_string(e.intParameter));
        else if (e.functionName == "Hit")
            got.push_back("Hit " + std::to_string(e.floatParameter) + " " + e.stringParameter);
        else
            return false;
        return true;
    }
};

TEST_F(AnimatorTest, AnimationEventsCallNamedOperationsOncePerPass) {
    auto swing = Clip("swing", 1.0f, true);
    // No time is set on this event, and the test expects it at the very start of the clip.
    AnimationEvent start;
    start.functionName = "Start";
    start.intParameter = 7;
    swing->AddEvent(start);
    AnimationEvent hit;
    hit.time = 0.5f;
    hit.functionName = "Hit";
    hit.floatParameter = 2.5f;
    hit.stringParameter = "x";
    swing->AddEvent(hit);
    // This event carries a callback and no function name, so EventLog gets no entry for it and the
    // call is counted separately.
    AnimationEvent direct;
    direct.time = 0.9f;
    int directCalls = 0;
    direct.callback = [&](GameObject& animated, const AnimationEvent&) {
        EXPECT_EQ(animated.name, "Hero");
        ++directCalls;
    };
    swing->AddEvent(direct);
    controller->AddState("Swing", swing);
    EventLog* log = nullptr;
    Build([&](GameObject& o) { log = o.AddComponent<EventLog>(); });

    for (int i = 0; i < 4; ++i)
        engine.Step(0.25f); // exactly one loop: 0 .. 1
    // Landing exactly on 1 s wraps to the start of the next pass, so Start fires a second time
    // there. The event at 0.9 s has been passed once. The six decimals after Hit come from
    // std::to_string.
    EXPECT_EQ(log->got, (std::vector<std::string>{"Start 7", "Hit 2.500000 x", "Start 7"}));
    EXPECT_EQ(directCalls, 1);

    auto lonely = Clip("lonely", 1.0f);
    AnimationEvent missing;
    missing.time = 0.1f;
    missing.functionName = "Nobody";
    lonely->AddEvent(missing);
    // The state is added while the animator is already running, and Play can still find it by
    // name.
    AnimatorState& silent = controller->AddState("Lonely", lonely);
    (void)silent;
    // Capturing starts just before the play, and the step of 0.25 s carries the clip past its
    // event at 0.1 s, which no component accepts.
    LogCapture capture;
    animator->Play("Lonely");
    engine.Step(0.25f);
    EXPECT_TRUE(capture.Contains("'Nobody'"));
    EXPECT_TRUE(capture.Contains("no receiver"));
}

struct Fade : Behaviour, AnimatedFields {
    float alpha = 1.0f;
    // A component answers false for names it does not own, and so tells the caller that the value
    // found no field here.
    bool SetAnimatedField(const std::string& name, float value) override {
        if (name != "alpha")
            return false;
        alpha = value;
        return true;
    }
};

TEST_F(AnimatorTest, SharedClipDrivesEachAnimatedTree) {
    auto clip = Clip("show", 1.0f);
    // Paths are relative to the animated object: "Body/Flag" is a grandchild, and the empty path
    // used for alpha is the object itself.
    clip->SetCurve("Body", "localPosition.x", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangent holds the value at 1 until the key at 0.5 s, so the flag switches off
    // in one step and never gets a value in between.
    clip->SetCurve("Body/Flag", "active", AnimationCurve{Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(0.5f, 0.0f)});
    clip->SetCurve("", "alpha", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    // Instead of a path and a property name, this curve takes a function that gets the animated
    // object and the value. It must work from that argument, because the same clip also drives the
    // copy.
    clip->AddCurve(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f),
                   [](GameObject& animated, float v) { animated.transform()->SetLocalScale(Vector3(v, v, v)); });
    controller->AddState("Show", clip);
    Build([](GameObject& o) {
        o.AddComponent<Fade>();
        GameObject* body = GameObject::Create("Body", o.transform());
        GameObject::Create("Flag", body->transform());
    });
    // Both trees play the same clip object, so its targets have to be found per animator. If they
    // were stored in the clip, one tree would move twice and the other not at all.
    GameObject* copy = Instantiate(hero);

    // Two quarter steps reach 0.5 s: x is 5, alpha is 0.5, the scale is half way from 1 to 3, and
    // the flag has just met its second key.
    engine.Step(0.25f);
    engine.Step(0.25f);
    for (GameObject* o : {hero, copy}) {
        Transform* body = o->transform()->Find("Body");
        EXPECT_NEAR(body->localPosition().x, 5.0f, 1e-4f);
        EXPECT_FALSE(body->Find("Flag")->gameObject()->activeSelf());
        EXPECT_NEAR(o->GetComponent<Fade>()->alpha, 0.5f, 1e-4f);
        EXPECT_NEAR(o->transform()->localScale().y, 2.0f, 1e-4f);
    }
}

TEST_F(AnimatorTest, PlayAndCrossFadeSemantics) {
    controller->AddParameter("speed", AnimatorControllerParameterType::Float);
    controller->AddState("A", Clip("a", 1.0f));
    AnimatorState& b = controller->AddState("B", Clip("b", 1.0f));
    // The state's time advances at the rate held in this parameter, so the test can stop or
    // reverse it while B plays.
    b.speedParameter = "speed";
    b.AddStateMachineBehaviour<StateRecorder>().label = "B";
    Build();
    animator->SetFloat("speed", 1.0f);
    engine.Step(0.25f);

    animator->Play("B");
    EXPECT_TRUE(In("A")) << "a play takes effect at the next update";
    engine.Step(0.25f);
    EXPECT_TRUE(In("B"));
    EXPECT_NEAR(Time(), 0.25f, 1e-5f);

    // B goes on from 0.25 to 0.5; a restart would read 0.25 again.
    animator->Play("B");
    engine.Step(0.25f);
    EXPECT_NEAR(Time(), 0.5f, 1e-5f) << "no time given: the current state goes on";

    // Giving a time, even zero, makes this a fresh start of B, unlike the call above. The
    // zero-length update then applies it without adding time.
    animator->Play("B", 0, 0.0f);
    animator->Update(0.0f);
    EXPECT_NEAR(Time(), 0.0f, 1e-5f);
    animator->Play(0, 0, 0.8f); // hash 0: the current state
    animator->Update(0.0f);
    EXPECT_NEAR(Time(), 0.8f, 1e-5f);

    animator->SetFloat("speed", -1.0f);
    // At speed -1 a quarter second takes the time from 0.8 back to 0.55.
    engine.Step(0.25f);
    EXPECT_NEAR(Time(), 0.55f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, -1.0f);

    animator->CrossFade("B", 0.25f);
    animator->Update(0.0f);
    EXPECT_NEAR(Time(), 0.0f, 1e-5f) << "a cross-fade re-enters";
    int bEnters = 0;
    // The four enters are the first Play, the two plays with a time (0 and 0.8), and the
    // cross-fade.
    for (const auto& line : journal)
        bEnters += line.find("B.enter") != std::string::npos;
    EXPECT_EQ(bEnters, 4) << "Play without a time, the one play that does not re-enter";

    LogCapture capture;
    // An unknown state or parameter is reported in the log and changes nothing: B is still current
    // after the update.
    animator->Play("Nowhere");
    animator->SetFloat("nothing", 1.0f);
    animator->Update(0.0f);
    EXPECT_TRUE(In("B"));
    EXPECT_TRUE(capture.Contains("could not be found"));
    EXPECT_TRUE(capture.Contains("'nothing' does not exist"));
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTimeStands) {
    controller->AddState("A", Clip("a", 1.0f));
    Animator* unscaled = nullptr;
    // Both animators use the same controller, and the hero's keeps its default update mode for
    // comparison.
    Build([&](GameObject&) {
        unscaled = GameObject::Create("Menu")->AddComponent<Animator>();
        unscaled->SetRuntimeAnimatorController(controller);
        unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    });
    // In front of :: the compiler looks only for types and namespaces, so this is the engine's
    // Time class. The plain Time() below is the fixture's function.
    Time::SetTimeScale(0.0f);
    engine.Step(0.25f);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    // Two steps of 0.25 s move the menu half way through its 1 s clip, while the hero's scaled
    // time stands at 0.
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, DisablingStartsOverFromTheDefaults) {
    controller->AddParameter("go", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("count", AnimatorControllerParameterType::Int);
    AnimatorState& idle = controller->AddState("Idle");
    idle.AddTransition(controller->AddState("Go")).AddCondition(AnimatorConditionMode::If, 0.0f, "go");
    Build();
    animator->SetInteger("count", 4);
    animator->SetTrigger("go");
    engine.StepFrames(1);
    ASSERT_TRUE(In("Go"));

    // Switching the object off drops the current state and the parameters. Both are back at their
    // defaults as soon as it is active again, before any frame runs.
    hero->SetActive(false);
    EXPECT_FALSE(animator->isInitialized());
    hero->SetActive(true);
    EXPECT_TRUE(animator->isInitialized());
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(animator->GetInteger("count"), 0);

    // Set while it is off, a value waits for it to run again.
    animator->SetEnabled(false);
    LogCapture capture;
    // The count set before switching off was lost above, but a value set while the animator is off
    // is kept and applied once it runs again.
    animator->SetTrigger("go");
    EXPECT_FALSE(capture.Contains("not playing"));
    animator->SetEnabled(true);
    engine.StepFrames(1);
    EXPECT_TRUE(In("Go"));
}

// A sibling added before the animator sets a trigger, a parameter and a Play
// in its own OnEnable, which runs before the animator's in that activation.
struct EarlySetter : Behaviour {
    // The setter may run before the animator has been enabled, so these values must not be wiped
    // when the animator then sets itself up.
    void OnEnable() override {
        if (auto* a = GetComponent<Animator>()) {
            a->SetTrigger("go");
            a->SetInteger("count", 3);
        }
    }
};
struct EarlyPlayer : Behaviour {
    void OnEnable() override {
        if (auto* a = GetComponent<Animator>())
            a->Play("Other");
    }
};

TEST_F(AnimatorTest, ValuesSetBeforeItsOwnEnableAreKeptWhateverTheComponentOrder) {
    controller->AddParameter("go", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("count", AnimatorControllerParameterType::Int);
    AnimatorState& idle = controller->AddState("Idle");
    idle.AddTransition(controller->AddState("Go")).AddCondition(AnimatorConditionMode::If, 0.0f, "go");
    controller->AddState("Other");
    // The same checks run with the setter added before and after the animator, since the order of
    // adding decides whose OnEnable comes first.
    for (bool siblingFirst : {true, false}) {
        GameObject* object = GameObject::Create(siblingFirst ? "first" : "last");
        // The object is switched off before components are added, so their OnEnable calls wait and
        // run together in one activation. On an active object, each would run as its component is
        // added.
        object->SetActive(false);
        if (siblingFirst)
            object->AddComponent<EarlySetter>();
        auto* a = object->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(controller);
        if (!siblingFirst)
            object->AddComponent<EarlySetter>();
        object->SetActive(true);
        // The value is read before any frame, so it has survived the activation itself. The
        // trigger needs one more frame, in which the transition is evaluated.
        EXPECT_EQ(a->GetInteger("count"), 3) << siblingFirst;
        engine.StepFrames(1);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Go")) << siblingFirst;
    }
    GameObject* player = GameObject::Create("player");
    player->SetActive(false);
    // The play is asked for before the animator is enabled, and must win over the default state
    // Idle when it starts.
    player->AddComponent<EarlyPlayer>();
    auto* a = player->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(controller);
    player->SetActive(true);
    engine.StepFrames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Other"));
}

// Forces an evaluation of the state it enters, then switches the animator
// off, from inside the animator's own update.
struct ForceThenDisable : StateMachineBehaviour {
    // The forced update may enter a state again and so call back into OnStateEnter; this flag ends
    // that inner call at once and prevents endless recursion.
    bool forcing = false;
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        if (forcing)
            return;
        forcing = true;
        a.Update(0.0f);
        forcing = false;
        // The outer update is still running at this point, so the animator has to cope with being
        // switched off before its own call returns.
        a.SetEnabled(false);
    }
};

TEST_F(AnimatorTest, BehaviourMayUpdateAndDisableItsAnimator) {
    controller->AddParameter("end", AnimatorControllerParameterType::Trigger);
    AnimatorState& idle = controller->AddState("Idle");
    auto outro = Clip("outro", 1.0f);
    // The curve is 3 at any time, so even an evaluation of zero seconds puts x at 3.
    outro->SetCurve("", "localPosition.x", AnimationCurve::Constant(0.0f, 1.0f, 3.0f));
    AnimatorState& end = controller->AddState("End", outro);
    end.AddStateMachineBehaviour<ForceThenDisable>();
    idle.AddTransition(end).AddCondition(AnimatorConditionMode::If, 0.0f, "end");
    Build();
    engine.StepFrames(1);
    animator->SetTrigger("end");
    engine.StepFrames(1);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().x, 3.0f) << "the forced evaluation posed the state";
    // Further frames must not bring the animator back to life after it was switched off from
    // inside its own update.
    engine.StepFrames(3);
    EXPECT_FALSE(animator->isInitialized());
}

TEST_F(AnimatorTest, ClipFadesSpritesGraphicsAndCanvasGroups) {
    auto clip = Clip("fade", 1.0f);
    // The curve names a single channel, so the sprite's other channels must be left as they are.
    // Starting from red makes a change to r visible.
    clip->SetCurve("Sprite", "color.a", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    clip->SetCurve("Panel", "alpha", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    clip->SetCurve("Panel/Icon", "color.g", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    controller->AddState("Fade", clip);
    Build([](GameObject& o) {
        GameObject::Create("Sprite", o.transform())->AddComponent<SpriteRenderer>()->color = Color::red();
        GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", o.transform());
        panel->AddComponent<CanvasGroup>();
        GameObject::CreateWith<RectTransform>("Icon", panel->transform())->AddComponent<Image>();
    });
    // A quarter of the way along, the falling curves read 0.75 and the rising one 0.25, so a value
    // that ended up on the wrong target would show.
    engine.Step(0.25f);
    Transform* root = hero->transform();
    Color sprite = root->Find("Sprite")->gameObject()->GetComponent<SpriteRenderer>()->color;
    EXPECT_NEAR(sprite.a, 0.75f, 1e-5f);
    EXPECT_EQ(sprite.r, 1.0f) << "other channels stay";
    EXPECT_NEAR(root->Find("Panel")->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0.25f, 1e-5f);
    EXPECT_NEAR(root->Find("Panel/Icon")->gameObject()->GetComponent<Image>()->color().g, 0.75f, 1e-5f);
}

} // namespace
