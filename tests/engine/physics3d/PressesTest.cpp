// Collider presses on 3D colliders, and the front-most of 2D and 3D together.
#include "Scene3D.h"

#include "engine/input/ScriptedInput.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace physics3d_test {
namespace {

class PressRecorder : public Behaviour {
public:
    std::vector<std::string> lines;
    void OnMouseDown() override { lines.push_back("down"); }
    void OnMouseUp() override { lines.push_back("up"); }
    void OnMouseUpAsButton() override { lines.push_back("button"); }
};

// A perspective camera at z = -10 looking along +z over a 200 x 200 screen.
struct PressScene : Scene3D {
    // Scene3D, as the base, has already built the engine when this reference is bound, and the
    // constructor body below needs the reference from its first line on.
    ScriptedInput& input = ScriptedInput::Attach(engine);

    PressScene() {
        input.SetScreenSize(200, 200);
        GameObject* eye = Object("camera", {0, 0, -10});
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
        engine.StepFrames(1);
    }
};

TEST(PhysicsPresses, PressGoesToTheNearest3DCollider) {
    PressScene s;
    PressRecorder* back = s.Box("back", {0, 0, 3}, {2, 2, 2})->AddComponent<PressRecorder>();
    // Seen from z = -10 this box's near face, at z = -0.5, is 9.5 away, while the other's, at z =
    // 2, is 12 away. The nearer one is made second, so creation order can't give the expected
    // answer.
    PressRecorder* front = s.Box("front", {0, 0, 0}, {1, 1, 1})->AddComponent<PressRecorder>();
    // The middle of the 200 x 200 screen, so the press ray runs along the z axis through both
    // boxes.
    s.input.Click({100, 100});
    s.engine.StepFrames(2);
    EXPECT_EQ(front->lines, (std::vector<std::string>{"down", "button", "up"}));
    EXPECT_TRUE(back->lines.empty());
}

TEST(PhysicsPresses, PressGoesToTheBodyObjectOfAChildCollider) {
    PressScene s;
    GameObject* car;
    {
        BuildScope scope;
        car = s.Object("car", {0, 0, 0});
        car->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* door = s.Object("door", {0, 0, 0}, car->transform());
        door->AddComponent<BoxCollider>();
    }
    // The car has the Rigidbody but no collider; the one that is hit sits on its child, the door.
    // Lines arriving here show that the press goes to the object of the body that owns the
    // collider.
    PressRecorder* onCar = car->AddComponent<PressRecorder>();
    s.input.Click({100, 100});
    s.engine.StepFrames(2);
    EXPECT_EQ(onCar->lines, (std::vector<std::string>{"down", "button", "up"}));
}

TEST(PhysicsPresses, NearestOf2DAnd3DWins) {
    PressScene s;
    GameObject* flat = GameObject::Create("flat");
    // 8 units from the camera, against 9.5 for the front face of the box.
    flat->transform()->SetPosition({0, 0, -2});
    flat->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    PressRecorder* onFlat = flat->AddComponent<PressRecorder>();
    PressRecorder* onBox = s.Box("box", {0, 0, 0}, {1, 1, 1})->AddComponent<PressRecorder>();
    s.input.Click({100, 100});
    s.engine.StepFrames(2);
    EXPECT_EQ(onFlat->lines.size(), 3u);
    EXPECT_TRUE(onBox->lines.empty());
    flat->transform()->SetPosition({0, 0, 2}); // now behind the box's front face
    // The box has recorded nothing so far, so with this list emptied both checks below count the
    // second click alone.
    onFlat->lines.clear();
    s.input.Click({100, 100});
    s.engine.StepFrames(2);
    EXPECT_TRUE(onFlat->lines.empty());
    EXPECT_EQ(onBox->lines.size(), 3u);
}

} // namespace
} // namespace physics3d_test
