// Collider presses against a picker that always answers one object, so only
// the order of the messages is under test.
#include "engine/pointer/ColliderPresses.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class PressRecorder : public Behaviour {
public:
    std::vector<std::string> lines;
    void OnMouseDown() override { lines.push_back("down"); }
    void OnMouseUp() override { lines.push_back("up"); }
    void OnMouseUpAsButton() override { lines.push_back("button"); }
};

// Ignores the ray, the distance limit and the mask, so where a press lands has no influence on the
// object found. A null object makes it report a miss.
class FixedPicker : public PressPicker {
public:
    GameObject* object = nullptr;
    bool PickPress(const Ray&, float, int, Target& out) override {
        out.object = object;
        out.distance = 1.0f;
        return object != nullptr;
    }
};

struct PressScene {
    Engine engine;
    // Declared after the engine because members are built in that order and Attach needs the
    // engine.
    ScriptedInput& input = ScriptedInput::Attach(engine);
    FixedPicker picker;
    PressRecorder* recorder = nullptr;

    PressScene() {
        engine.RegisterScene("presses", [] {});
        engine.LoadSceneNow("presses");
        GameObject* eye = GameObject::Create("camera");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
        GameObject* card = GameObject::Create("card");
        recorder = card->AddComponent<PressRecorder>();
        picker.object = card;
        ColliderPresses::Get().AddPicker(&picker);
        engine.StepFrames(1);
    }
    // The picker is a member and dies with this scene, while the presses object is reached through
    // Get() and was handed its address. Without the removal that address would outlive the picker.
    ~PressScene() { ColliderPresses::Get().RemovePicker(&picker); }
};

TEST(ColliderPresses, AReleaseAndTheNextPressBetweenTwoFramesComeInThatOrder) {
    using Lines = std::vector<std::string>;
    // Held, then up and down again before one frame; then two quick clicks,
    // whose first release and second press share a frame.
    PressScene s;
    s.input.MouseDown({10, 10});
    s.engine.StepFrames(1);
    // The old press must end before the new one begins, though one frame sees both: it adds
    // "button", "up" and then "down" to the "down" of the frame before.
    s.input.MouseUp({10, 10});
    s.input.MouseDown({10, 10});
    s.engine.StepFrames(1);
    EXPECT_EQ(s.recorder->lines, (Lines{"down", "button", "up", "down"}));
    // Ends the press still held, and its messages are cleared only after a frame has delivered
    // them, so the second half starts from nothing.
    s.input.MouseUp({10, 10});
    s.engine.StepFrames(1);
    s.recorder->lines.clear();

    s.input.Click({10, 10});
    s.engine.StepFrames(1);
    s.input.Click({10, 10});
    // Leaves frames enough for the second click's release to arrive too.
    s.engine.StepFrames(3);
    EXPECT_EQ(s.recorder->lines, (Lines{"down", "button", "up", "down", "button", "up"}));
    EXPECT_EQ(ColliderPresses::Get().Pressed(), nullptr);
}

TEST(ColliderPresses, TheUiTestTakesThePressFromTheCollider) {
    PressScene s;
    // The picker would answer the card for both clicks, so this test alone tells them apart: x =
    // 10 counts as over the UI, x = 100 does not.
    ColliderPresses::Get().SetOverUiTest([](Vector2 point) { return point.x < 50.0f; });
    s.input.Click({10, 10});
    s.engine.StepFrames(2);
    EXPECT_TRUE(s.recorder->lines.empty());
    s.input.Click({100, 10});
    s.engine.StepFrames(2);
    EXPECT_EQ(s.recorder->lines, (std::vector<std::string>{"down", "button", "up"}));
}

} // namespace
} // namespace engine
