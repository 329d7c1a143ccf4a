// Activation groups by index, delayed controller changes, a hub over animated
// children, play-and-reverse transitions and the animator helpers.
#include "SupportFixture.h"

#include "framework/support/activation/ActivationControllerBase.h"
#include "framework/support/activation/ActivationControllerHub.h"
#include "framework/support/activation/ActivationController_Animator.h"
#include "framework/support/activation/ActivationController_Animator_DeactivateAnimationEnd.h"
#include "framework/support/activation/ActivationController_Animator_PlayAndReverse.h"
#include "framework/support/activation/ActivationController_Animator_Slave.h"
#include "framework/support/activation/Activator.h"
#include "framework/support/activation/AnimatorStateDeactivator.h"
#include "framework/support/activation/DeactivateAnimatorWhenStateEntered.h"
#include "framework/support/animator/ActivateAnimatorWhenEnabled.h"
#include "framework/support/animator/EnhancedAnimatorController.h"
#include "framework/support/animator/ResetTransformToInitialValuesWhenDisabled.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

using namespace UniActivation;
using engine::GameObject;

namespace {

// Records each value the base class reports through OnActiveChange, so a test can check how many
// changes took effect and in which order, not just the final state.
class Plain : public ActivationControllerBase {
public:
    std::vector<bool> changes;

protected:
    void OnActiveChange() override { changes.push_back(active); }
};

// Counts the times its object is disabled, which reveals a short off and on that a later look at
// activeSelf would miss.
class DisableCounter : public engine::Behaviour {
public:
    int disables = 0;
    void OnDisable() override { ++disables; }
};

// The clips carry a name and a length and no curves; they serve only to time the states.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetLength(seconds);
    return clip;
}

// Shown, then on "deactive" a half-second outro ending in Hidden, which ends
// the controller's deactivation.
std::shared_ptr<engine::AnimatorController> OutroController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("deactive", engine::AnimatorControllerParameterType::Trigger);
    auto& shown = controller->AddState("Shown", Clip("shown", 1.0f));
    auto& outro = controller->AddState("Outro", Clip("outro", 0.5f));
    auto& hidden = controller->AddState("Hidden", Clip("hidden", 1.0f));
    hidden.AddStateMachineBehaviour<ActivationController_Animator_DeactivateAnimationEnd>();
    // No test sets this trigger by hand. ActivationController_Animator sets it when it is
    // deactivated, so the parameter must keep the name that controller uses.
    shown.AddTransition(outro).AddCondition(engine::AnimatorConditionMode::If, 0.0f, "deactive");
    // There is no condition here, so the outro moves on to Hidden by itself once its exit time
    // comes.
    outro.AddTransition(hidden).hasExitTime = true;
    return controller;
}

struct ActivationTest : SupportFixture {};

TEST_F(ActivationTest, AnObjectInBothGroupsStaysOnAndTheSelectedGroupWins) {
    Activator* activator = nullptr;
    GameObject *shared = nullptr, *onlyA = nullptr, *onlyB = nullptr, *offWithA = nullptr;
    DisableCounter* sharedDisables = nullptr;
    Build([&] {
        shared = GameObject::Create("Shared");
        sharedDisables = shared->AddComponent<DisableCounter>();
        onlyA = GameObject::Create("OnlyA");
        onlyB = GameObject::Create("OnlyB");
        offWithA = GameObject::Create("OffWithA");
        activator = GameObject::Create("Activator")->AddComponent<Activator>();
        activator->activationGroups.resize(2);
        // The groups overlap on purpose: shared is switched on by both, while offWithA is switched
        // off by group 0 and on by group 1.
        activator->activationGroups[0].gameObjects = {shared, onlyA};
        activator->activationGroups[0].gameObjectsToDeactivate = {offWithA};
        activator->activationGroups[1].gameObjects = {shared, onlyB, offWithA};
    });
    engine.StepFrames(1);
    activator->SetSelectedIndex(1);
    EXPECT_TRUE(shared->activeSelf());
    EXPECT_FALSE(onlyA->activeSelf());
    EXPECT_TRUE(onlyB->activeSelf());
    EXPECT_TRUE(offWithA->activeSelf());
    activator->SetSelectedIndex(0);
    EXPECT_TRUE(shared->activeSelf());
    EXPECT_TRUE(onlyA->activeSelf());
    EXPECT_FALSE(onlyB->activeSelf());
    // Group 1 turns it off when deactivated; group 0 (applied first) also lists it off.
    EXPECT_FALSE(offWithA->activeSelf());
    // After two switches between groups that both hold it, shared must not have been off even for
    // a moment.
    EXPECT_EQ(sharedDisables->disables, 0);
}

TEST_F(ActivationTest, SelectedIndexComparesTheClampedValue) {
    Activator* activator = nullptr;
    Plain *a = nullptr, *b = nullptr;
    Build([&] {
        a = GameObject::Create("A")->AddComponent<Plain>();
        b = GameObject::Create("B")->AddComponent<Plain>();
        activator = GameObject::Create("Activator")->AddComponent<Activator>();
        // Two groups exist, so 9 is clamped to the last index, 1.
        activator->selectedIndex = 9;
        activator->activationGroups.resize(2);
        activator->activationGroups[0].activationControllers = {a};
        activator->activationGroups[1].activationControllers = {b};
    });
    EXPECT_EQ(activator->SelectedIndex(), 1); // clamped at creation
    activator->SetSelectedIndex(0);
    EXPECT_TRUE(a->Active());
    struct Step {
        int value;
        int expectedIndex;
        bool aActive;
    };
    // The setter clamps the new value only to compare it with the index it holds, and stores the
    // value as given. From 0, 5 clamps to 1, differs and is stored as 5; no such group exists, so
    // both controllers are off. Then 7 also differs from 5 and is stored. Last, -1 clamps to 0,
    // equals the current 0 and changes nothing, so A stays on.
    const Step steps[] = {{5, 5, false}, {7, 7, false}, {0, 0, true}, {-1, 0, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        activator->SetSelectedIndex(step.value);
        EXPECT_EQ(activator->SelectedIndex(), step.expectedIndex);
        EXPECT_EQ(a->Active(), step.aActive);
        EXPECT_FALSE(b->Active());
    }
}

TEST_F(ActivationTest, DelayedChangesCancelOnlyTheirOwnKind) {
    Plain* c = nullptr;
    Build([&] {
        c = GameObject::Create("C")->AddComponent<Plain>();
        c->active = true;
        // Activation and deactivation have separate delays, and the waits below are chosen to fall
        // just before or just after them.
        c->activeDelay = 0.5f;
        c->deactiveDelay = 1.0f;
    });
    EXPECT_TRUE(c->changes.empty()); // the initial state is applied after its delay too
    Wait(0.6f);
    EXPECT_EQ(c->changes, (std::vector<bool>{true}));

    // The deactivation is due after 1.0 s. At 0.4 s the controller is still on, so asking for true
    // is no change. After another 0.7 s, 1.1 s in all, the deactivation has taken place; had the
    // call cancelled it, the controller would still be on.
    c->SetActive(false);
    Wait(0.4f);
    EXPECT_TRUE(c->Active());
    c->SetActive(true); // equals the current state: ignored, the deactivation stays pending
    Wait(0.7f);
    EXPECT_FALSE(c->Active());
    EXPECT_EQ(c->changes, (std::vector<bool>{true, false}));

    // The controller is off and an activation is pending, so the false that follows equals the
    // current state and does not cancel it. The list then gains a single true, although activation
    // was requested twice.
    c->SetActive(true);
    c->SetActive(false);
    c->SetActive(true); // a second activation replaces the pending one
    Wait(0.6f);
    EXPECT_TRUE(c->Active());
    EXPECT_EQ(c->changes, (std::vector<bool>{true, false, true}));
}

struct AnimatedChild {
    ActivationController_Animator* controller;
    GameObject* object;
};

TEST_F(ActivationTest, HubEndsItsDeactivationWhenEveryChildOutroHasEnded) {
    ActivationControllerHub* hub = nullptr;
    std::vector<AnimatedChild> children;
    auto controller = OutroController();
    Build([&] {
        GameObject* hubObject = GameObject::Create("Hub");
        for (const char* name : {"Left", "Right"}) {
            // The children hang below the hub's object, so switching that object off too early
            // would cut their outros short.
            GameObject* object = GameObject::Create(name, hubObject->transform());
            auto* animator = object->AddComponent<engine::Animator>();
            // Both children share one animator controller, but each has its own Animator, which
            // keeps its own place in the states.
            animator->SetRuntimeAnimatorController(controller);
            auto* child = object->AddComponent<ActivationController_Animator>();
            child->animator = animator;
            child->active = true;
            children.push_back({child, object});
        }
        hub = hubObject->AddComponent<ActivationControllerHub>();
        // Hub and children all start active, because a request for the state a controller is
        // already in would be ignored.
        hub->active = true;
        hub->controllers = {children[0].controller, children[1].controller};
    });
    int hubEnds = 0;
    auto listening = hub->onDeactivationEnd.Subscribe([&](ActivationControllerBase*) { ++hubEnds; });
    // Lets both animators settle in Shown, the only state from which the trigger leads to the
    // outro.
    engine.StepFrames(2);

    hub->SetActive(false);
    engine.StepFrames(1);
    EXPECT_TRUE(children[0].object->activeSelf()); // the outro plays
    // At about 0.4 s the outros of 0.5 s are still running and the hub must stay on. Another 0.3 s
    // takes both past their end into Hidden; each child goes off, and the hub follows with a
    // single report.
    Wait(0.4f);
    EXPECT_TRUE(hub->gameObject()->activeSelf());
    Wait(0.3f);
    EXPECT_FALSE(children[0].object->activeSelf());
    EXPECT_FALSE(children[1].object->activeSelf());
    EXPECT_FALSE(hub->gameObject()->activeSelf());
    EXPECT_EQ(hubEnds, 1);

    // The intro: both children and the hub's object come back at once.
    hub->SetActive(true);
    EXPECT_TRUE(hub->gameObject()->activeSelf());
    EXPECT_TRUE(children[0].object->activeSelf());
    engine.StepFrames(2);
    // The animator was last in Hidden, so being in Shown means that it started over when its
    // object came back.
    EXPECT_TRUE(
        children[1].controller->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Shown"));

    // With one child already off, only the other reports: the hub keeps waiting.
    children[0].controller->SetActive(false);
    // One second is ample for the half-second outro, so Left is off before the hub is told to
    // deactivate.
    Wait(1.0f);
    EXPECT_FALSE(children[0].object->activeSelf());
    hub->SetActive(false);
    Wait(1.0f);
    EXPECT_FALSE(children[1].object->activeSelf());
    // The count stands at 2 for two children, and each reported end takes one away. Right brings
    // it to 1; Left is already off and reports nothing, so 0 is not reached and the hub's object
    // stays on. The one recorded end is from the first round.
    EXPECT_EQ(hub->ActivatedChildrenCount(), 1);
    EXPECT_TRUE(hub->gameObject()->activeSelf());
    EXPECT_EQ(hubEnds, 1);
}

// Builds a panel with a single one-second state that the controller plays in both directions, and
// counts how often each end is reported. The tests differ in the direction of the intro and in
// whether the controller switches its object.
struct PlayAndReverseTest : SupportFixture {
    ActivationController_Animator_PlayAndReverse* controller = nullptr;
    engine::Animator* animator = nullptr;
    int activationEnds = 0, deactivationEnds = 0;
    // Kept as members so that the counting goes on after BuildFade has returned.
    engine::Subscription a, d;

    void BuildFade(bool reverse) {
        auto animatorController = std::make_shared<engine::AnimatorController>();
        animatorController->AddParameter("speed", engine::AnimatorControllerParameterType::Float);
        // The state takes its speed from this parameter, which the controller drives to play the
        // clip forward or backward. The clip lasts 1 s, so seconds played and normalized time are
        // the same number.
        animatorController->AddState("Fade", Clip("fade", 1.0f)).speedParameter = "speed";
        // The animator controller and the flag are copied into the lambda, so it does not depend
        // on this method's locals; the members are reached through the fixture.
        Build([&, animatorController, reverse] {
            GameObject* object = GameObject::Create("Panel");
            animator = object->AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(animatorController);
            controller = object->AddComponent<ActivationController_Animator_PlayAndReverse>();
            controller->animator = animator;
            controller->stateName = "Fade";
            controller->reverse = reverse;
        });
        // Subscribing after Build leaves out ends reported while the scene is being set up.
        a = controller->onActivationEnd.Subscribe([this](ActivationControllerBase*) { ++activationEnds; });
        d = controller->onDeactivationEnd.Subscribe([this](ActivationControllerBase*) { ++deactivationEnds; });
        engine.StepFrames(1);
    }
    // The state's time as the animator reports it: 0 is the start of the clip and 1 its end, in
    // either playing direction.
    float Raw() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST_F(PlayAndReverseTest, IntroForwardOutroBackwardFromWhereItStandsEachEndOnce) {
    BuildFade(false);
    // The controller starts inactive and has switched its object off, so the intro must also bring
    // the object back.
    EXPECT_FALSE(controller->gameObject()->activeSelf());
    controller->SetActive(true);
    EXPECT_TRUE(controller->gameObject()->activeSelf());
    Wait(0.5f);
    EXPECT_NEAR(Raw(), 0.5f, 0.05f);
    EXPECT_EQ(activationEnds, 0);
    // This makes 1.1 s in all, past the end of the 1 s clip.
    Wait(0.6f);
    EXPECT_EQ(activationEnds, 1);
    EXPECT_FALSE(controller->ActivationInProgress());

    // The outro runs back from 1 and is near 0.5 after half a second. Turned round there, it
    // reaches about 0.7 in 0.2 s; starting from 0 would give 0.2. The last outro needs some 0.7 s
    // from there, well within the 1.5 s wait. The interrupted outro reports no end, so the count
    // is 1.
    controller->SetActive(false);
    Wait(0.5f);
    EXPECT_TRUE(controller->gameObject()->activeSelf());
    controller->SetActive(true); // reversal mid-way continues from about 0.5
    Wait(0.2f);
    EXPECT_NEAR(Raw(), 0.7f, 0.1f);
    controller->SetActive(false);
    Wait(1.5f);
    EXPECT_EQ(deactivationEnds, 1);
    EXPECT_FALSE(controller->gameObject()->activeSelf());
}

TEST_F(PlayAndReverseTest, AControllerThatKeepsItsObjectReportsItsDeactivationEndOnce) {
    BuildFade(false);
    controller->controlObjectActivation = false;
    // Building left the object off, and with controlObjectActivation false the controller will not
    // switch it on, so the test does.
    controller->gameObject()->SetActive(true);
    controller->SetActive(true);
    Wait(1.1f);
    controller->SetActive(false);
    // The outro takes 1 s of this wait. For the rest the object stays active and the controller
    // goes on being updated at its end position, where a missing guard would report the end again
    // in every frame.
    Wait(2.0f); // it keeps running with its end reached
    EXPECT_TRUE(controller->gameObject()->activeSelf());
    EXPECT_EQ(deactivationEnds, 1);
}

TEST_F(PlayAndReverseTest, WithReverseTheIntroPlaysBackwardAndEndsAtZero) {
    BuildFade(true);
    controller->SetActive(true);
    Wait(0.3f);
    // With reverse the intro runs from 1 down, so 0.3 s leaves it at 0.7. It ends at 0 after 1 s,
    // and the outro then plays forward from there.
    EXPECT_NEAR(Raw(), 0.7f, 0.05f);
    EXPECT_EQ(activationEnds, 0);
    Wait(0.8f);
    EXPECT_EQ(activationEnds, 1);
    controller->SetActive(false);
    Wait(1.2f);
    EXPECT_EQ(deactivationEnds, 1);
}

TEST_F(ActivationTest, SlaveGoesOffOnlyAfterTheMastersActivationEnds) {
    Plain* master = nullptr;
    ActivationController_Animator_Slave* slave = nullptr;
    Build([&] {
        master = GameObject::Create("Master")->AddComponent<Plain>();
        slave = GameObject::Create("Slave")->AddComponent<ActivationController_Animator_Slave>();
        slave->master = master;
    });
    master->SetActive(true); // in progress: a plain controller never reports its end
    slave->SetActive(true);
    // The master's activation is still in progress, so the slave holds this request back and its
    // object stays on.
    slave->SetActive(false);
    EXPECT_TRUE(slave->gameObject()->activeSelf());
    // Raised by hand in place of the master. The slave reacts within this call, and no frame is
    // needed before the check.
    master->onActivationEnd.Raise(master);
    EXPECT_FALSE(slave->gameObject()->activeSelf());
}

TEST_F(ActivationTest, EnhancedTriggerIsSeenThisFrameThenReset) {
    auto animatorController = std::make_shared<engine::AnimatorController>();
    animatorController->AddParameter("go", engine::AnimatorControllerParameterType::Trigger);
    animatorController->AddParameter("later", engine::AnimatorControllerParameterType::Trigger);
    auto& idle = animatorController->AddState("Idle", Clip("idle", 1.0f));
    auto& moved = animatorController->AddState("Moved", Clip("moved", 1.0f));
    // Both conditions must hold in the same frame, which makes the transition a probe for whether
    // "go" is still set when "later" arrives.
    auto& gate = idle.AddTransition(moved);
    gate.AddCondition(engine::AnimatorConditionMode::If, 0.0f, "go");
    gate.AddCondition(engine::AnimatorConditionMode::If, 0.0f, "later");
    UniAnimator::EnhancedAnimatorController* enhanced = nullptr;
    engine::Animator* animator = nullptr;
    Build([&] {
        GameObject* object = GameObject::Create("Hero");
        animator = object->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(animatorController);
        enhanced = object->AddComponent<UniAnimator::EnhancedAnimatorController>();
        enhanced->animator = animator;
    });
    engine.StepFrames(1);
    // With true the trigger lasts for one frame even if no transition uses it; with false, as for
    // "later" below, it stays set until it is used.
    enhanced->SetTrigger("go", true);
    engine.StepFrames(1);
    enhanced->SetTrigger("later", false);
    engine.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")); // "go" was reset
    // "later" is still waiting from the earlier call, so a fresh "go" completes the pair and the
    // transition is taken in the next frame.
    enhanced->SetTrigger("go", true);
    engine.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Moved"));
}

TEST_F(ActivationTest, StateBehavioursSwitchTheAnimatorOffAndTheHelperOnAgain) {
    struct Case {
        bool forceUpdate;
        bool plainBehaviour;
    };
    // The first case uses the plain behaviour, for which forceUpdate has no meaning. The other two
    // use AnimatorStateDeactivator without and with its forced update, and all three must end the
    // same way.
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, false}}) {
        auto animatorController = std::make_shared<engine::AnimatorController>();
        animatorController->AddParameter("off", engine::AnimatorControllerParameterType::Trigger);
        auto& idle = animatorController->AddState("Idle", Clip("idle", 1.0f));
        auto& off = animatorController->AddState("Off", Clip("off", 1.0f));
        if (c.plainBehaviour)
            off.AddStateMachineBehaviour<DeactivateAnimatorWhenStateEntered>();
        else
            off.AddStateMachineBehaviour<AnimatorStateDeactivator>().forceUpdateBeforeDeactivation = c.forceUpdate;
        idle.AddTransition(off).AddCondition(engine::AnimatorConditionMode::If, 0.0f, "off");
        engine::Animator* animator = nullptr;
        Build([&] {
            GameObject* object = GameObject::Create("Hero");
            animator = object->AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(animatorController);
            object->AddComponent<UniAnimator::ActivateAnimatorWhenEnabled>();
        });
        engine.StepFrames(1);
        // The trigger leads into Off, whose behaviour disables the Animator component on entry;
        // the object itself stays active.
        animator->SetTrigger("off");
        engine.StepFrames(1);
        EXPECT_FALSE(animator->enabled());
        // Switching the object off and on enables ActivateAnimatorWhenEnabled anew, and this turns
        // the animator on again. The behaviour in Off only disables it.
        animator->gameObject()->SetActive(false);
        animator->gameObject()->SetActive(true);
        EXPECT_TRUE(animator->enabled());
    }
}

TEST_F(ActivationTest, TransformGoesBackToItsInitialPoseWhenDisabled) {
    GameObject* object = nullptr;
    Build([&] {
        object = GameObject::Create("Moving");
        // The position is set before the component is added, so that (1, 2, 3) is what it takes as
        // the initial pose.
        object->transform()->SetLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
        object->AddComponent<UniAnimator::ResetTransformToInitialValuesWhenDisabled>();
    });
    object->transform()->SetLocalPosition(engine::Vector3(9.0f, 9.0f, 9.0f));
    object->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    // The reset happens as part of the disabling, so the pose is checked without running a frame.
    object->SetActive(false);
    EXPECT_EQ(object->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
    // The scale was not set while building, so its initial value is the default of 1 on each axis.
    EXPECT_EQ(object->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
}

} // namespace
