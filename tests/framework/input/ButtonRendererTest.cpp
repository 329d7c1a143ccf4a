/*
 * Tests the components that react to a UniButton button: renderers that recolour or activate
 * objects, triggers that run listeners, a bridge to an engine UI button and a debug logger. The
 * fixture holds one object with a button and a sprite, and the tests call Press, Release and
 * Cancel on the button directly. Most reactions are checked straight after the call; frames are
 * stepped where a delay, a hold or a late target search is involved. Components are mostly added
 * inside a BuildScope, so their fields are filled before they start to work.
 */
#include "InputFrameworkScene.h"

#include "framework/input/ButtonActionTrigger_OnClick.h"
#include "framework/input/ButtonActionTrigger_OnDown.h"
#include "framework/input/ButtonActionTrigger_OnHold.h"
#include "framework/input/ButtonActionTrigger_OnUp.h"
#include "framework/input/ButtonRenderer_ObjectActivation.h"
#include "framework/input/ButtonRenderer_SpriteColor.h"
#include "framework/input/ButtonRenderer_TextColor.h"
#include "framework/input/ControlUIButtonWithUniButton.h"
#include "framework/input/uniButton_Debug_OnClick.h"

#include "engine/core/Log.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

using engine::Color;
using engine::GameObject;
using namespace UniButton;

namespace {

const Color WHITE = Color::white();
const Color BLACK = Color::black();

class ButtonRendererTest : public InputFrameworkScene {
public:
    ButtonRendererTest() {
        object = GameObject::Create("Play");
        button = object->AddComponent<Button>();
        sprite = object->AddComponent<engine::SpriteRenderer>();
        // Grey is neither the up nor the down look, so finding white or black proves that a
        // renderer wrote it.
        sprite->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    }
    ButtonRenderer_SpriteColor& SpriteRenderer(float downDelay = 0.0f) {
        // The scope stays open until the fields are set, so the renderer already has its button
        // and target when it shows its first look.
        engine::BuildScope scope;
        auto* renderer = object->AddComponent<ButtonRenderer_SpriteColor>();
        renderer->button = button;
        renderer->spriteRenderer = sprite;
        renderer->downDelay = downDelay;
        return *renderer;
    }
    // Compares the whole colour exactly, alpha included.
    bool Is(const Color& c) const { return sprite->color == c; }

    GameObject* object;
    Button* button;
    engine::SpriteRenderer* sprite;
};

TEST_F(ButtonRendererTest, DownDelayHidesTapsShorterThanIt) {
    SpriteRenderer(0.2f);
    EXPECT_TRUE(Is(WHITE)); // the up look on enable
    button->Press();
    Frames(6);
    EXPECT_TRUE(Is(WHITE));
    button->Release();
    // The tap ended after 6 frames, inside the delay; waiting well past 0.2 s shows that the
    // pending down look was dropped.
    Frames(20);
    EXPECT_TRUE(Is(WHITE));

    button->Press();
    // Twelve frames are 0.1875 s, just under the delay, and the thirteenth makes it about 0.203 s.
    Frames(12);
    EXPECT_TRUE(Is(WHITE));
    Frame(); // 13 frames of 1/64 s pass 0.2 s
    EXPECT_TRUE(Is(BLACK));
    button->Cancel();
    // The delay applies to the down look alone; going back up takes effect at once.
    EXPECT_TRUE(Is(WHITE));
}

TEST_F(ButtonRendererTest, EnableCyclesLeaveOneListenerAndShowTheCurrentState) {
    auto& renderer = SpriteRenderer();
    for (int i = 0; i < 3; ++i) {
        renderer.SetEnabled(false);
        renderer.SetEnabled(true);
    }
    // Each disable must remove what the enable added, or three cycles would leave several
    // listeners and run the same change repeatedly.
    EXPECT_EQ(button->onDown.ListenerCount(), 1u);
    EXPECT_EQ(button->onUp.ListenerCount(), 1u);

    renderer.SetEnabled(false);
    button->Press();
    EXPECT_TRUE(Is(WHITE)); // not following while disabled
    renderer.SetEnabled(true);
    EXPECT_TRUE(Is(BLACK));

    // On a disabled button nothing is shown, but later events are followed.
    renderer.SetEnabled(false);
    button->Cancel();
    button->SetEnabled(false);
    renderer.SetEnabled(true);
    // Black is left over from before: the cancel came while the renderer was off, and enabling it
    // on a disabled button writes nothing.
    EXPECT_TRUE(Is(BLACK));
    button->Press();
    button->Cancel();
    EXPECT_TRUE(Is(WHITE));
}

TEST_F(ButtonRendererTest, DontControlAlphaKeepsAFadedTargetFaded) {
    auto& renderer = SpriteRenderer();
    renderer.dontControlAlpha = true;
    // The renderer has already written full white on enable, so the faded colour is set after
    // that.
    sprite->color = Color(1, 1, 1, 0.25f);
    button->Press();
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.0f);
    button->Release();
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
}

TEST_F(ButtonRendererTest, EmptyTargetIsFilledOnTheFirstFrameAndThenShowsTheState) {
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<engine::TextMesh>();
    text->color = Color(0.3f, 0.3f, 0.3f, 1.0f);
    auto* own = label->AddComponent<Button>();
    own->Press();
    ButtonRenderer_TextColor* renderer;
    {
        engine::BuildScope scope;
        renderer = label->AddComponent<ButtonRenderer_TextColor>();
        // The button is assigned but the target is left empty, and the button was pressed before
        // the renderer existed.
        renderer->button = own;
    }
    EXPECT_TRUE(text->color == Color(0.3f, 0.3f, 0.3f, 1.0f));
    // The text mesh on the same object is found in this frame, and the state shown is the pressed
    // one, not the default up look.
    Frame();
    EXPECT_TRUE(text->color == BLACK);
    own->Release();
    EXPECT_TRUE(text->color == WHITE);

    // No target at all: a warning, and nothing else happens.
    engine::LogCapture log;
    GameObject* bare = GameObject::Create("Bare");
    {
        engine::BuildScope scope;
        bare->AddComponent<ButtonRenderer_SpriteColor>()->button = bare->AddComponent<Button>();
    }
    Frame();
    // Pressing with no target must do no harm beyond the warning.
    bare->GetComponent<Button>()->Press();
    EXPECT_TRUE(log.Contains("no target to show the button on"));
}

TEST_F(ButtonRendererTest, ObjectActivationWithOneObjectInBothArraysShowsItInBothStates) {
    GameObject* both = GameObject::Create("Both");
    GameObject* upOnly = GameObject::Create("Up");
    {
        engine::BuildScope scope;
        auto* renderer = object->AddComponent<ButtonRenderer_ObjectActivation>();
        renderer->button = button;
        // The null entry must be skipped without trouble.
        renderer->activateOnUp = {both, upOnly, nullptr};
        renderer->activateOnDown = {both};
    }
    EXPECT_TRUE(both->activeSelf());
    button->Press();
    // An object in both arrays stays on only if the old list is switched off before the new one is
    // switched on; the other order would hide it.
    EXPECT_TRUE(both->activeSelf());
    EXPECT_FALSE(upOnly->activeSelf());
    button->Release();
    EXPECT_TRUE(upOnly->activeSelf());
}

TEST_F(ButtonRendererTest, ActionTriggersRunTheirListOnTheirEvent) {
    std::string ran;
    {
        engine::BuildScope scope;
        auto add = [&](ButtonActionTrigger* trigger, const char* tag) {
            trigger->button = button;
            // The string is captured by reference and the tag by value, since the tag is a
            // parameter that ends with the call.
            trigger->onEvent.AddPersistentListener([&ran, tag] { ran += tag; });
        };
        add(object->AddComponent<ButtonActionTrigger_OnDown>(), "d");
        add(object->AddComponent<ButtonActionTrigger_OnClick>(), "c");
        add(object->AddComponent<ButtonActionTrigger_OnUp>(), "u");
        add(object->AddComponent<ButtonActionTrigger_OnHold>(), "h");
    }
    button->Press();
    // 32 frames of 1/64 s are half a second, long enough for the hold to run once.
    Frames(32);
    button->Release();
    // Each trigger has its own event, so the order comes from the button and not from the order of
    // adding: on release, click comes before up.
    EXPECT_EQ(ran, "dhcu");
}

// Handles exit as well as the expected events, so that an unwanted exit would show in the record.
struct PointerRecorder : engine::Behaviour,
                         engine::IPointerEnterHandler,
                         engine::IPointerExitHandler,
                         engine::IPointerDownHandler,
                         engine::IPointerUpHandler,
                         engine::IPointerClickHandler {
    std::string seen;
    void OnPointerEnter(engine::PointerEventData&) override { seen += "enter "; }
    void OnPointerExit(engine::PointerEventData&) override { seen += "exit "; }
    void OnPointerDown(engine::PointerEventData&) override { seen += "down "; }
    void OnPointerUp(engine::PointerEventData&) override { seen += "up "; }
    void OnPointerClick(engine::PointerEventData&) override { seen += "click "; }
};

TEST_F(ButtonRendererTest, UiButtonFollowsThroughPointerEventsWithoutExit) {
    GameObject* ui = GameObject::CreateWith<engine::RectTransform>("UiButton");
    // The engine's button is named in full, since the plain name means the UniButton one here.
    auto* uiButton = ui->AddComponent<engine::Button>();
    auto* recorder = ui->AddComponent<PointerRecorder>();
    int uiClicks = 0;
    uiButton->onClick.AddListener([&] { ++uiClicks; });
    {
        engine::BuildScope scope;
        auto* bridge = object->AddComponent<ControlUIButtonWithUniButton>();
        bridge->button = button;
        bridge->uiButton = uiButton;
    }
    button->Press();
    button->Release();
    // The pointer enters but never exits, and the click comes before the up, as on the driving
    // button.
    EXPECT_EQ(recorder->seen, "enter down click up ");
    EXPECT_EQ(uiClicks, 1);
}

TEST_F(ButtonRendererTest, DebugLoggerWritesTheObjectAndClass) {
    // No button is assigned; the logger shares its object with the one it reports on.
    object->AddComponent<uniButton_Debug_OnClick>();
    engine::LogCapture log;
    button->Press();
    button->Cancel();
    // A cancelled press is not a click, so nothing may be logged for it.
    EXPECT_FALSE(log.Contains("On Click"));
    button->Press();
    button->Release();
    EXPECT_TRUE(log.Contains("On Click : Play (uniButton_Debug_OnClick)"));
}

} // namespace
