// Collider presses through the main camera, on 2D colliders.
#include "Scene2D.h"

#include "engine/input/ScriptedInput.h"
#include "engine/pointer/ColliderPresses.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace physics2d_test {
namespace {

// Writes all callbacks into one list, so the tests can check the order between different kinds and
// not just their number.
class PressRecorder : public Behaviour {
public:
    std::vector<std::string> lines;
    void OnMouseDown() override { lines.push_back("down"); }
    void OnMouseDrag() override { lines.push_back("drag"); }
    void OnMouseUp() override { lines.push_back("up"); }
    void OnMouseUpAsButton() override { lines.push_back("button"); }
    void OnMouseEnter() override { lines.push_back("enter"); }
    void OnMouseExit() override { lines.push_back("exit"); }
};

// A 200 x 200 pixel screen seen by an orthographic camera at z = -10 looking
// along +z, 20 pixels a unit, pixel (100, 100) on the origin.
struct PressScene : Scene2D {
    // Set up by its initialiser, which runs after the Scene2D base has built the engine and before
    // the constructor body uses the input.
    ScriptedInput& input = ScriptedInput::Attach(engine);

    PressScene() {
        input.SetScreenSize(200, 200);
        GameObject* eye = Object("camera", {0, 0});
        eye->tag = "MainCamera";
        // Object takes only a 2D position, so the depth has to be set separately.
        eye->transform()->SetPosition(Vector3(0, 0, -10));
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        // This is half the visible height: 10 units over 200 pixels give the 20 pixels a unit that
        // Pixel relies on. Change one and the other must follow.
        camera->orthographicSize = 5.0f;
        engine.StepFrames(1);
    }

    // Makes a card 2 wide and 3 high. A smaller z is nearer to the camera, so a card at -1 lies in
    // front of one at 0.
    PressRecorder* Card(const std::string& name, const Vector2& position, float z) {
        GameObject* go = Box(name, position, {2, 3});
        go->transform()->SetPosition(Vector3(position.x, position.y, z));
        return go->AddComponent<PressRecorder>();
    }

    // Turns a world point into screen pixels, for example (3, 0) into (160, 100). It holds only
    // while the camera stays where the constructor put it.
    static Vector2 Pixel(const Vector2& world) { return {100 + world.x * 20, 100 + world.y * 20}; }
};

// The back card covers x from -1 to 1 and the front one from -0.5 to 1.5, so the press at 0.2 lies
// on both and depth alone decides.
TEST(Physics2DPresses, PressOnOverlappingCollidersGoesToTheFrontOne) {
    PressScene s;
    PressRecorder* back = s.Card("back", {0, 0}, 0.0f);
    PressRecorder* front = s.Card("front", {0.5f, 0}, -1.0f);
    s.input.MouseDown(PressScene::Pixel({0.2f, 0}));
    s.engine.StepFrames(1);
    EXPECT_EQ(front->lines, (std::vector<std::string>{"down", "enter"}));
    s.engine.StepFrames(2); // held, not moved: a drag every frame
    s.input.MouseUp(PressScene::Pixel({0.2f, 0}));
    s.engine.StepFrames(1);
    // The frame of the release adds no drag, and the button callback comes before the up.
    EXPECT_EQ(front->lines, (std::vector<std::string>{"down", "enter", "drag", "drag", "button", "up"}));
    EXPECT_TRUE(back->lines.empty());
    EXPECT_EQ(ColliderPresses::Get().Pressed(), nullptr);
}

TEST(Physics2DPresses, AnInterfaceElementOverTheColliderTakesThePress) {
    // The second round is the control: the same panel with raycasts let through must leave the
    // press to the card, so it is the blocking that matters.
    for (bool blocks : {true, false}) {
        PressScene s;
        PressRecorder* card = s.Card("card", {0, 0}, 0.0f);
        GameObject* canvas = GameObject::CreateWith<RectTransform>("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasGroup>()->SetBlocksRaycasts(blocks);
        GameObject* panel = GameObject::CreateWith<RectTransform>("panel", canvas->transform());
        auto* rect = static_cast<RectTransform*>(panel->transform());
        // Anchors at opposite corners with no extra size stretch the panel over the whole canvas,
        // so it covers the pressed pixel.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        panel->AddComponent<Image>();
        s.engine.StepFrames(1);
        s.input.MouseDown(PressScene::Pixel({0, 0}));
        s.engine.StepFrames(1);
        s.input.MouseUp(PressScene::Pixel({0, 0}));
        s.engine.StepFrames(1);
        EXPECT_EQ(card->lines.empty(), blocks) << "blocks raycasts: " << blocks;
    }
}

// The cards cover x from -1 to 1 and from 2 to 4, so the pointer leaves one before it reaches the
// other.
TEST(Physics2DPresses, ReleaseGoesToThePressedObjectWhereverThePointerIs) {
    PressScene s;
    PressRecorder* card = s.Card("card", {0, 0}, 0.0f);
    PressRecorder* other = s.Card("other", {3, 0}, 0.0f);
    s.input.MouseDown(PressScene::Pixel({0, 0}));
    s.engine.StepFrames(1);
    s.input.MouseMove(PressScene::Pixel({3, 0}));
    s.engine.StepFrames(1);
    s.input.MouseUp(PressScene::Pixel({3, 0}));
    s.engine.StepFrames(1);
    // The drag still goes to the pressed card after the pointer has left it, and comes before the
    // exit. There is no button callback, as the release was not over the same card.
    EXPECT_EQ(card->lines, (std::vector<std::string>{"down", "enter", "drag", "exit", "up"}));
    EXPECT_EQ(other->lines, (std::vector<std::string>{"enter"})) << "hovered, never pressed";
}

TEST(Physics2DPresses, DisabledFrontColliderLetsThePressThrough) {
    PressScene s;
    PressRecorder* back = s.Card("back", {0, 0}, 0.0f);
    PressRecorder* front = s.Card("front", {0, 0}, -1.0f);
    // Both cards share the same place, so the nearer one would take the click if its collider
    // still counted.
    front->GetComponent<BoxCollider2D>()->SetEnabled(false);
    s.input.Click(PressScene::Pixel({0, 0}));
    s.engine.StepFrames(2);
    EXPECT_TRUE(front->lines.empty());
    EXPECT_EQ(back->lines, (std::vector<std::string>{"down", "enter", "button", "up"}));
}

TEST(Physics2DPresses, ObjectDestroyedWhileHeldGetsNoRelease) {
    PressScene s;
    PressRecorder* card = s.Card("card", {0, 0}, 0.0f);
    s.input.MouseDown(PressScene::Pixel({0, 0}));
    s.engine.StepFrames(1);
    ASSERT_EQ(card->lines.front(), "down");
    // From the next frame on, card must not be read, as the recorder goes with its object. The
    // final check therefore asks ColliderPresses, which must have let go of the pressed object.
    Destroy(card->gameObject());
    s.engine.StepFrames(1);
    s.input.MouseUp(PressScene::Pixel({0, 0}));
    s.engine.StepFrames(2);
    EXPECT_EQ(ColliderPresses::Get().Pressed(), nullptr);
}

} // namespace
} // namespace physics2d_test
