/*
 * Tests the path from pointer input to event handlers: which element a point hits, which object
 * then receives each event, and in what order. Hit tests ask the event system directly for a
 * point, while event tests feed simulated mouse or touch input, run frames, and compare the shared
 * log written by the recorders. Input that is still queued needs a frame before its events show,
 * so the number of frames stepped is part of each test.
 */
#include "EventRecorders.h"
#include "UiFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Mask.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// Answers every hit with false, so pointers pass through its graphic.
class IgnoreRaycast : public Behaviour, public ICanvasRaycastFilter {
public:
    // Attached beside a graphic, it vetoes hits on that graphic without changing its raycast
    // target flag.
    bool IsRaycastLocationValid(Vector2, Camera*) const override { return false; }
};

// The canvas covers the 540 x 960 screen at scale 1; its centre is the
// screen point (270, 480).
class EventSystemTest : public UiFixture {
protected:
    GameObject* canvas = nullptr;
    const Vector2 centre{270, 480};

    void SetUp() override {
        UiFixture::SetUp();
        // The log is shared by all tests in the process, so events from an earlier one would
        // otherwise show up here.
        EventLog().clear();
        canvas = MakeCanvas();
    }

    // Gives the name of the nearest hit, or an empty string when nothing is hit; hits are ordered
    // front to back.
    std::string Front(Vector2 point) {
        auto hits = EventSystem::Current().RaycastAll(point);
        return hits.empty() ? "" : hits.front().gameObject->name;
    }
};

TEST_F(EventSystemTest, TheFrontMostRaycastTargetIsChosen) {
    // "Back" spans x 170 to 370 and "Front" 220 to 420, so both lie under the centre at 270. The
    // point 150 to the left, x = 120, is clear of both and meets just "Badge" and "Floor".
    Image* back = MakeImage("Back", canvas, {}, {200, 200});
    Image* front = MakeImage("Front", canvas, {50, 0}, {200, 200});
    GameObject* otherCanvas = MakeCanvas("Top", 5);
    MakeImage("Badge", otherCanvas, {-150, 0}, {100, 100});
    // Made after "Top" but drawn below it.
    GameObject* lowCanvas = MakeCanvas("Low", -1);
    MakeImage("Floor", lowCanvas, {-150, 0}, {100, 100});

    EXPECT_EQ(Front(centre), "Front") << "later sibling draws on top";
    auto hits = EventSystem::Current().RaycastAll(centre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].gameObject->name, "Back");
    EXPECT_EQ(Front(centre + Vector2{-150, 0}), "Badge") << "higher sorting order wins over creation order";

    front->SetRaycastTarget(false);
    EXPECT_EQ(Front(centre), "Back") << "raycast target off lets the pointer through";
    front->SetRaycastTarget(true);

    front->gameObject()->AddComponent<IgnoreRaycast>();
    EXPECT_EQ(Front(centre), "Back") << "a raycast filter can veto the hit";

    back->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    // "Front" still carries its filter, so with "Back" let through as well nothing is left to hit.
    EXPECT_EQ(Front(centre), "") << "a canvas group that blocks no raycasts lets them through";
    EXPECT_EQ(Front({10, 10}), "") << "nothing outside the elements";
}

TEST_F(EventSystemTest, TheBlockingQueryForCollidersFollowsTheUi) {
    EXPECT_FALSE(EventSystem::IsPointerOverUI(centre)) << "an empty canvas blocks nothing";
    Image* panel = MakeImage("Panel", canvas, {}, {100, 100});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(centre));
    // The panel reaches 50 pixels from the centre, so 80 is outside.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(centre + Vector2{80, 0}));

    // Alpha 0 still blocks (the usual invisible blocker); a non-blocking group does not.
    panel->SetColor(Color(panel->color().r, panel->color().g, panel->color().b, 0.0f));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(centre));
    // Set on the canvas, the group acts on the panel through the hierarchy.
    CanvasGroup* group = canvas->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(centre));
    // A child group that ignores its parents blocks again.
    CanvasGroup* own = panel->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(centre));

    // An inactive object takes no hits, even though its own group would still block.
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(centre));
}

TEST_F(EventSystemTest, AFadedPassThroughGroupHidesItsSubtreeExceptAGroupIgnoringIt) {
    Image* panel = MakeImage("Faded", canvas, {}, {100, 100});
    CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    Image* inner = MakeImage("Inner", panel->gameObject(), {}, {50, 50});
    // Neither "Faded" nor its child is hit: the group's settings reach down to "Inner".
    EXPECT_EQ(Front(centre), "");
    CanvasGroup* own = inner->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(Front(centre), "Inner");
    // Swaps the two settings: the parent group blocks again and the child falls back under it. The
    // alpha is still 0, so the hit shows that blocking decides and not visibility.
    group->SetBlocksRaycasts(true);
    own->SetIgnoreParentGroups(false);
    EXPECT_EQ(Front(centre), "Inner") << "a faded group that blocks still takes hits";
}

TEST_F(EventSystemTest, AMaskStopsHitsOutsideItsRect) {
    Image* window = MakeImage("Window", canvas, {}, {100, 100});
    window->gameObject()->AddComponent<Mask>();
    MakeImage("Row", window->gameObject(), {0, 0}, {300, 20});
    EXPECT_EQ(Front(centre), "Row");
    // The row spans x 120 to 420, so x = 390 is on it, but the window ends at 320.
    EXPECT_EQ(Front(centre + Vector2{120, 0}), "") << "the row's part outside the mask";
}

TEST_F(EventSystemTest, ClickSendsEnterDownUpClickWithPositions) {
    Image* button = MakeImage("Button", canvas, {}, {100, 100});
    auto* clicks = button->gameObject()->AddComponent<ClickRecorder>();
    button->gameObject()->AddComponent<HoverRecorder>();

    ClickAt(centre + Vector2{10, 5});
    // The pointer enters the button before the press reaches it, even when both come from the same
    // click.
    EXPECT_EQ(EventLog(), (Log{"Button:enter", "Button:down", "Button:up", "Button:click"}));
    EXPECT_EQ(clicks->last.clickCount, 1);
    // The mouse's left button reports id -1; a touch reports its finger's number, as the touch
    // test below shows.
    EXPECT_EQ(clicks->last.pointerId, -1);
    EXPECT_EQ(clicks->last.pressPosition, (centre + Vector2{10, 5}));
    // The object that took the press, which the release is later compared with to decide on a
    // click.
    EXPECT_EQ(clicks->last.pointerPress.get(), button->gameObject());
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());

    ClickAt(centre);
    EXPECT_EQ(clicks->last.clickCount, 2) << "a second click soon after counts up";
    // Thirty frames, about half a second, outlast the time allowed between clicks, so the count
    // starts again at 1.
    Frames(30);
    ClickAt(centre);
    EXPECT_EQ(clicks->last.clickCount, 1);

    EventLog().clear();
    input.MouseMove({10, 10});
    Frames();
    // Leaving with no button held sends the exit alone.
    EXPECT_EQ(EventLog(), (Log{"Button:exit"}));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AReleaseAndTheNextPressInOneFrameGiveTwoClicks) {
    Image* button = MakeImage("Button", canvas, {}, {100, 100});
    button->gameObject()->AddComponent<ClickRecorder>();
    // The first click's release waits for the next frame, where the second
    // click's press arrives too.
    input.Click(centre);
    Frames();
    input.Click(centre);
    // Two frames are needed: the first handles the old release and the new press, the second the
    // new release.
    Frames(2);
    EXPECT_EQ(EventLog(),
              (Log{"Button:down", "Button:up", "Button:click", "Button:down", "Button:up", "Button:click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstHandlerAbove) {
    // The card has no graphic and cannot be hit itself. The pointer hits "Face", which has no
    // handlers, and the events climb to the card.
    GameObject* card = MakeRect("Card", canvas, {}, {200, 200});
    card->AddComponent<ClickRecorder>();
    MakeImage("Face", card, {}, {100, 100});
    ClickAt(centre);
    EXPECT_EQ(EventLog(), (Log{"Card:down", "Card:up", "Card:click"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereGivesNoClick) {
    MakeImage("A", canvas, {-100, 0}, {100, 100})->gameObject()->AddComponent<ClickRecorder>();
    MakeImage("B", canvas, {100, 0}, {100, 100})->gameObject()->AddComponent<ClickRecorder>();
    input.MouseDown(centre + Vector2{-100, 0});
    Frames();
    input.MouseUp(centre + Vector2{100, 0});
    Frames();
    // The release goes to the object that was pressed, not to the one under the pointer, and a
    // click needs both to be the same. "B" therefore logs nothing.
    EXPECT_EQ(EventLog(), (Log{"A:down", "A:up"}));
}

// The press and the drag go to different objects here: "Item" handles the press, and its parent
// "List" is the nearest drag handler.
TEST_F(EventSystemTest, DragStartsPastTheThresholdAndTakesThePressOver) {
    GameObject* list = MakeRect("List", canvas, {}, {300, 300});
    auto* drags = list->AddComponent<DragRecorder>();
    MakeImage("Item", list, {}, {100, 100})->gameObject()->AddComponent<ClickRecorder>();

    input.MouseDown(centre);
    Frames();
    input.MouseMove(centre + Vector2{0, 5});
    Frames();
    EXPECT_EQ(EventLog(), (Log{"Item:down", "List:potential"})) << "5 pixels is below the threshold";
    // Past the threshold the list begins its drag, the item gets an early up that ends its press,
    // and the first drag event follows in the same frame.
    input.MouseMove(centre + Vector2{0, 30});
    Frames();
    input.MouseMove(centre + Vector2{0, 40});
    Frames();
    // The delta is the movement since the last frame, 40 - 30, not since the press.
    EXPECT_EQ(drags->last.delta, (Vector2{0, 10}));
    input.MouseUp(centre + Vector2{0, 40});
    Frames();
    // No "Item:click" appears although the pointer never left the item sideways: the drag
    // cancelled the press, so the release gives only the drag's end.
    EXPECT_EQ(EventLog(),
              (Log{"Item:down", "List:potential", "List:begin", "Item:up", "List:drag", "List:drag", "List:end"}));
    EXPECT_EQ(drags->last.pressPosition, centre);
    EXPECT_EQ(drags->last.position, (centre + Vector2{0, 40}));
}

TEST_F(EventSystemTest, ScrollGoesToTheScrollHandlerUnderThePointer) {
    GameObject* view = MakeRect("View", canvas, {}, {300, 300});
    auto* scrolls = view->AddComponent<ScrollRecorder>();
    MakeImage("Row", view, {}, {100, 100});
    input.MouseMove(centre);
    input.Scroll({0, 2});
    Frames();
    // The row is hit but has no scroll handler, so its parent gets the event.
    EXPECT_EQ(EventLog(), (Log{"View:scroll"}));
    EXPECT_EQ(scrolls->last.scrollDelta, (Vector2{0, 2}));
}

TEST_F(EventSystemTest, EnterAndExitStopAtTheCommonParent) {
    GameObject* panel = MakeImage("Panel", canvas, {}, {400, 400})->gameObject();
    panel->AddComponent<HoverRecorder>();
    MakeImage("A", panel, {-100, 0}, {100, 100})->gameObject()->AddComponent<HoverRecorder>();
    MakeImage("B", panel, {100, 0}, {100, 100})->gameObject()->AddComponent<HoverRecorder>();
    // The stops are over "A", over "B", over bare panel (150 up, while "A" and "B" reach only 50),
    // and outside everything.
    const Vector2 path[] = {centre + Vector2{-100, 0}, centre + Vector2{100, 0}, centre + Vector2{0, 150}, {5, 5}};
    for (Vector2 point : path) {
        input.MouseMove(point);
        Frames();
    }
    // Enter runs from the child up to the parent. Going from "A" to "B" stays inside the panel, so
    // the panel gets no exit until the last move.
    EXPECT_EQ(EventLog(), (Log{"A:enter", "Panel:enter", "A:exit", "B:enter", "B:exit", "Panel:exit"}));
}

TEST_F(EventSystemTest, TouchesArePointersWhenTheMouseIsNotATouch) {
    InputSystem::Get().mouseIsTouch = false;
    auto* clicks = MakeImage("Button", canvas, {}, {100, 100})->gameObject()->AddComponent<ClickRecorder>();
    input.TouchDown(centre);
    Frames();
    input.TouchUp(centre);
    Frames();
    EXPECT_EQ(EventLog(), (Log{"Button:down", "Button:up", "Button:click"}));
    // The first finger has id 0.
    EXPECT_EQ(clicks->last.pointerId, 0);
}

TEST_F(EventSystemTest, EventTriggerForwardsEntriesByType) {
    Image* pad = MakeImage("Pad", canvas, {}, {200, 200});
    auto* trigger = pad->gameObject()->AddComponent<EventTrigger>();
    Log got;
    for (EventTriggerType type : {EventTriggerType::PointerDown, EventTriggerType::PointerUp, EventTriggerType::Drag,
                                  EventTriggerType::EndDrag})
        trigger->Callback(type).AddListener([&got, type](PointerEventData& data) {
            got.push_back(std::to_string(static_cast<int>(type)) + "@" + std::to_string(int(data.position.y)));
        });
    input.MouseDown(centre);
    Frames();
    input.MouseMove(centre + Vector2{0, 20});
    Frames();
    input.MouseUp(centre + Vector2{0, 20});
    Frames();
    // Labels are the enum's numeric values, so renumbering EventTriggerType changes them. One
    // object takes both press and drag here, so the drag does not cut the press short: up arrives
    // on release, just before the end of the drag.
    EXPECT_EQ(got, (Log{"2@480", "7@500", "3@500", "8@500"}));
}

TEST_F(EventSystemTest, CanvasesSeenThroughACameraAreHitWhereTheyShow) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    cameraObject->transform()->SetPosition({0, 0, -10});

    // Camera space: the canvas fills the view, so it lines up with the screen.
    GameObject* hud = MakeCanvas("Hud");
    // Only this canvas is handed its camera; the board below is not given one.
    hud->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    hud->GetComponent<Canvas>()->SetWorldCamera(camera);
    MakeImage("Coin", hud, {100, 0}, {50, 50});
    // World space: a 2 x 2 unit board at the origin, 96 pixels per unit.
    GameObject* board = MakeCanvas("Board");
    board->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    Rt(board)->SetSizeDelta({200, 200});
    // Scale 0.01 turns 200 canvas units into 2 world units. The camera's default view is 10 units
    // high on 960 pixels, which gives the 96 pixels per unit.
    Rt(board)->SetLocalScale({0.01f, 0.01f, 0.01f});
    Rt(board)->SetPosition({0, 0, 0});
    MakeImage("Tile", board, {}, {100, 100});
    Frames();

    EXPECT_EQ(Front(centre + Vector2{100, 0}), "Coin");
    EXPECT_EQ(Front(centre + Vector2{40, 40}), "Tile") << "1 unit across is 96 pixels";
    // The tile reaches 48 pixels from the centre and the coin starts at 75, so 60 falls between
    // them. The board itself has no graphic to hit.
    EXPECT_EQ(Front(centre + Vector2{60, 0}), "");
    EXPECT_TRUE(EventSystem::IsPointerOverUI(centre));
}

// Destroys its own object when clicked.
class SelfDestroyer : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { Destroy(gameObject()); }
};

// The event system has the popup as its pressed and hovered object when the click handler destroys
// it, so the frames that follow must cope with a target that is gone.
TEST_F(EventSystemTest, AHandlerMayDestroyItsTarget) {
    MakeImage("Popup", canvas, {}, {100, 100})->gameObject()->AddComponent<SelfDestroyer>();
    ClickAt(centre);
    // Gives the destruction time to finish and the hover state time to be worked out again without
    // the popup.
    Frames(2);
    EXPECT_EQ(GameObject::Find("Popup"), nullptr);
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}

} // namespace
} // namespace engine::test
