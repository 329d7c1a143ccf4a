/*
 * Checks that a UI button's animator is kept in its disabled state while the button is not
 * interactable, and is left alone once it is interactable again. A two-state animator is driven by
 * triggers, and the state is read after each run of frames.
 */
#include "InputFrameworkScene.h"

#include "framework/input/EnforceDeactivateStateWhenButtonNotInteractable.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

using EnforceDeactivateStateTest = InputFrameworkScene;

TEST_F(EnforceDeactivateStateTest, KeepsTheDisabledStateWhileNotInteractable) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Disabled", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Normal", AnimatorControllerParameterType::Trigger);
    AnimatorState& normal = controller->AddState("Normal");
    AnimatorState& disabled = controller->AddState("Disabled");
    // Each state can be left only by the other's trigger, so the current state shows which trigger
    // took effect last.
    normal.AddTransition(disabled).AddCondition(AnimatorConditionMode::If, 0.0f, "Disabled");
    disabled.AddTransition(normal).AddCondition(AnimatorConditionMode::If, 0.0f, "Normal");

    GameObject* object = GameObject::CreateWith<RectTransform>("UiButton");
    auto* animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* uiButton = object->AddComponent<engine::Button>();
    // With no transition of its own, the UI button does not drive the animator, so a change to
    // Disabled must come from the component under test.
    uiButton->transition = Selectable::Transition::None;
    object->AddComponent<UniButton::EnforceDeactivateStateWhenButtonNotInteractable>()->uiButton = uiButton;
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Normal"));

    uiButton->SetInteractable(false);
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Disabled"));
    Frames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Disabled"));
    // Something else asks for the normal look: while not interactable the
    // component takes the disabled one back within the frame.
    animator->SetTrigger("Normal");
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Disabled"));

    // Interactable again, it lets the normal look come back.
    uiButton->SetInteractable(true);
    // Becoming interactable does not by itself request the normal state here; the test sets the
    // trigger, and the frames after it check that the component no longer pulls the animator back.
    animator->SetTrigger("Normal");
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
}

} // namespace
