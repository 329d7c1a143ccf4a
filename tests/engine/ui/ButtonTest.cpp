/*
 * Tests a Button's clicks, colours, event handling and copying. The fixture puts one 160 x 60
 * button in the middle of a canvas and counts the calls from its two kinds of listener, so a test
 * acts and then reads the counters or the graphic's tint. Mouse input takes effect as frames run,
 * so the tint tests step frames between an input and its check; one test sends pointer events
 * straight to the object instead.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine::test {
namespace {

class ButtonTest : public UiFixture {
protected:
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    // The middle of the 540 x 960 screen, where the button lies because its image has no offset.
    const Vector2 centre{270, 480};
    int persistent = 0, runtime = 0;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        Image* image = MakeImage("Play", canvas, {}, {160, 60});
        button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddPersistentListener([this] { ++persistent; });
        button->onClick.AddListener([this] { ++runtime; });
    }
};

TEST_F(ButtonTest, ClickRaisesBothKindsOfListener) {
    ClickAt(centre);
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(runtime, 1);
}

TEST_F(ButtonTest, RemoveAllListenersKeepsTheSceneBoundOnes) {
    button->onClick.RemoveAllListeners();
    ClickAt(centre);
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(runtime, 0);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1u);
}

TEST_F(ButtonTest, NoClickWhileNotInteractable) {
    button->SetInteractable(false);
    ClickAt(centre);
    // Hands the blocking over from the button's own flag to the group, so the second click tests
    // the group alone.
    button->SetInteractable(true);
    CanvasGroup* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    ClickAt(centre);
    // Summing both counters after two blocked clicks catches a call from either kind of listener
    // in either click.
    EXPECT_EQ(persistent + runtime, 0);
    EXPECT_FALSE(button->IsInteractable());
    // Still over UI: the button blocks presses to colliders behind it.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(centre));
    group->SetInteractable(true);
    ClickAt(centre);
    EXPECT_EQ(persistent, 1);
}

TEST_F(ButtonTest, ColourTintFollowsThePointer) {
    Graphic* face = button->targetGraphic.get();
    ASSERT_NE(face, nullptr) << "the graphic on the same object is the default target";
    // Without a fade the tint takes its target colour at once; otherwise the single Frames call
    // after each input could leave it between two colours.
    button->colors.fadeDuration = 0.0f;
    EXPECT_EQ(face->tint(), button->colors.normalColor);
    input.MouseDown(centre);
    Frames();
    EXPECT_EQ(face->tint(), button->colors.pressedColor);
    input.MouseUp(centre);
    Frames();
    EXPECT_EQ(face->tint(), button->colors.selectedColor) << "a clicked button stays selected";
    button->SetInteractable(false);
    Frames();
    EXPECT_EQ(face->tint(), button->colors.disabledColor);
    EXPECT_EQ(face->color(), Color::white()) << "the tint leaves the graphic's own colour alone";
}

TEST_F(ButtonTest, TintFadesOverTheFadeDuration) {
    Graphic* face = button->targetGraphic.get();
    button->colors.fadeDuration = 0.1f;
    input.MouseDown(centre);
    Frames(3); // 0.05 s
    // Half way through the 0.1 s fade, red lies between its start value 1 and the pressed value.
    // The four further frames make 7 in all, about 0.117 s, which is past the end.
    EXPECT_GT(face->tint().r, button->colors.pressedColor.r);
    EXPECT_LT(face->tint().r, 1.0f);
    Frames(4);
    EXPECT_EQ(face->tint(), button->colors.pressedColor);
}

TEST_F(ButtonTest, CodeCanDriveItWithPointerEvents) {
    // As a bridge from another input layer does: enter and down, later up,
    // then click; the button shows its pressed look and raises onClick.
    button->colors.fadeDuration = 0.0f;
    PointerEventData data(EventSystem::Current());
    GameObject* target = button->gameObject();
    ExecuteEvents::Execute(target, data, EventTriggerType::PointerEnter);
    ExecuteEvents::Execute(target, data, EventTriggerType::PointerDown);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(button->targetGraphic->tint(), button->colors.pressedColor);
    ExecuteEvents::Execute(target, data, EventTriggerType::PointerUp);
    // Execute reports whether a handler took the event: true here, false for the scroll below.
    EXPECT_TRUE(ExecuteEvents::Execute(target, data, EventTriggerType::PointerClick));
    EXPECT_EQ(persistent, 1);
    EXPECT_FALSE(ExecuteEvents::Execute(target, data, EventTriggerType::Scroll)) << "no scroll handler there";
}

TEST_F(ButtonTest, ACopyHasNoListeners) {
    GameObject* copy = Instantiate(button->gameObject(), canvas->transform());
    Button* copied = copy->GetComponent<Button>();
    EXPECT_EQ(copied->onClick.GetPersistentEventCount(), 0u);
    EXPECT_EQ(copied->onClick.RuntimeListenerCount(), 0u);
    EXPECT_EQ(copied->targetGraphic.get(), copy->GetComponent<Graphic>()) << "the target points into the copy";
    // The copy lies exactly over the original, so one click can tell them apart: this counter
    // rises while persistent stays 0. The listener refers to a local, so no click may follow the
    // end of the test body.
    int copies = 0;
    copied->onClick.AddListener([&copies] { ++copies; });
    ClickAt(centre); // the copy is the later sibling, in front
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(persistent, 0);
}

} // namespace
} // namespace engine::test
