/*
 * Drives the camera and movement components through scripted input and counted frames, then reads
 * their state back. The orbit camera turns pointer and wheel input into yaw, pitch and zoom, each
 * kept in its range, and then into a position that walls may shorten. The shake component is set
 * by presets that write a power and a time, which the following frames use up. Frame counts and
 * frame rates matter throughout, since the expected numbers come from the time stepped.
 */
#include "HelpersFixture.h"

#include "helpers/CameraOrbit.h"
#include "helpers/CameraShake.h"
#include "helpers/FollowTransform.h"
#include "helpers/PixelArtCamera.h"
#include "helpers/Rotate.h"
#include "helpers/TranslateUp.h"

#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct CameraBehavioursTest : HelpersFixture {
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    CameraBehavioursTest() { LoadFirst(); }
};

TEST(CameraOrbitWrapTest, YawWrapTable) {
    struct Case {
        float in, out;
    };
    for (const Case& c :
         {Case{360.5f, 0.0f}, Case{360.0f, 360.0f}, Case{-1.0f, 359.0f}, Case{0.0f, 0.0f}, Case{180.0f, 180.0f}})
        EXPECT_FLOAT_EQ(helpers::CameraOrbit::WrapYaw(c.in), c.out) << c.in;
}

TEST_F(CameraBehavioursTest, OrbitFirstFrameMovesWithZoomZeroThenClampsIt) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({1, 0, 0});
    auto* orbit = GameObject::Create("Camera")->AddComponent<helpers::CameraOrbit>();
    orbit->target = target->transform();
    EXPECT_EQ(orbit->Zoom(), 0.0f);
    engine.StepFrames(1);
    EXPECT_EQ(orbit->CamMask(), (Vector3{1, 0, 0})); // goal at the target: zoom was 0
    // The clamp to the minimum of 15 comes after the position was worked out, so the goal uses the
    // new zoom only from the second frame.
    EXPECT_FLOAT_EQ(orbit->Zoom(), 15.0f);
    EXPECT_FLOAT_EQ(orbit->Yaw(), 315.0f);  // target yaw 0 - 45, wrapped
    EXPECT_FLOAT_EQ(orbit->Pitch(), 50.0f); // target pitch 0, clamped to the minimum
}

TEST_F(CameraBehavioursTest, OrbitDragSkipsTheFirstHeldFrameThenTurns) {
    GameObject* target = GameObject::Create("Target");
    auto* orbit = GameObject::Create("Camera")->AddComponent<helpers::CameraOrbit>();
    orbit->target = target->transform();
    engine.StepFrames(1);
    // The yaw starts half a degree below the wrap, so a small drag crosses it, and the pitch
    // starts 10 above its minimum to leave room to fall.
    orbit->SetAngles(359.5f, 60.0f);
    input.MouseDown({100, 100});
    engine.StepFrames(1); // first held frame after a release: no turn
    EXPECT_FLOAT_EQ(orbit->Yaw(), 359.5f);
    input.MouseMove({101, 100});
    engine.StepFrames(1, 60.0f);
    // dx 1 x speed 1 x zoom 15 x 1/60 x 3.6 = 0.9: 360.4 wraps to 0
    EXPECT_FLOAT_EQ(orbit->HorizontalAxis(), 0.9f);
    EXPECT_FLOAT_EQ(orbit->Yaw(), 0.0f);
    input.MouseMove({101, 110}); // up 10: pitch falls by 10 x 12 x 0.06 = 7.2, clamped at 50
    engine.StepFrames(1, 60.0f);
    // 60 - 7.2 = 52.8, still above the minimum of 50, so the clamp does not act in this step.
    EXPECT_FLOAT_EQ(orbit->Pitch(), 52.8f);
    input.MouseUp({101, 110});
    engine.StepFrames(1);
    input.MouseDown({101, 110});
    // The pointer jumps 49 pixels in the very frame of the press. As that frame only takes the
    // starting point, the jump does not swing the camera.
    input.MouseMove({150, 110});
    engine.StepFrames(1);
    EXPECT_EQ(orbit->HorizontalAxis(), 0.0f); // again the first held frame
}

TEST_F(CameraBehavioursTest, OrbitZoomFollowsTheWheelWithinLimits) {
    GameObject* target = GameObject::Create("Target");
    auto* orbit = GameObject::Create("Camera")->AddComponent<helpers::CameraOrbit>();
    orbit->target = target->transform();
    engine.StepFrames(1);
    input.Scroll({0, 1});
    engine.StepFrames(1);
    // One wheel step adds 12: 15 + 12 = 27. Ten more would give 147, which is cut to the maximum
    // of 50.
    EXPECT_FLOAT_EQ(orbit->Zoom(), 27.0f);
    input.Scroll({0, 10});
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(orbit->Zoom(), 50.0f);
}

// The camera gets its rest position before the shake component is added, and the tests expect it
// to return there once a shake is over.
struct ShakeTest : CameraBehavioursTest {
    helpers::CameraShake* shake = nullptr;
    ShakeTest() {
        GameObject* camera = GameObject::Create("Camera");
        camera->transform()->SetLocalPosition({0, 0, -10});
        shake = camera->AddComponent<helpers::CameraShake>();
    }
};

// The instance is registered in the physics step, not on creation, so callers have to expect null
// before the first one.
TEST_F(ShakeTest, InstanceAppearsAtTheFirstPhysicsStep) {
    EXPECT_EQ(helpers::CameraShake::GetInstance(), nullptr);
    engine.Step(0.03f); // one fixed step
    EXPECT_EQ(helpers::CameraShake::GetInstance(), shake);
}

TEST_F(ShakeTest, PresetsAndTheBigShakeBlock) {
    engine.StepFrames(1);
    // The presets are lambdas without captures, which convert to plain function pointers and so
    // fit in a table.
    struct Case {
        void (*play)(helpers::CameraShake&);
        float power, time;
        bool big;
    };
    const Case cases[] = {{[](helpers::CameraShake& s) { s.PlaySmallShake(); }, 0.2f, 0.1f, false},
                          {[](helpers::CameraShake& s) { s.PlayFeverShake(); }, 0.4f, 0.4f, false},
                          {[](helpers::CameraShake& s) { s.PlayPerfectShake(); }, 2.0f, 0.73f, false},
                          {[](helpers::CameraShake& s) { s.PlayDragonShakeBig(); }, 1.0f, 2.0f, true},
                          {[](helpers::CameraShake& s) { s.PlayDragonShakeSmall(); }, 0.2f, 4.0f, true},
                          {[](helpers::CameraShake& s) { s.PlayFailShake(); }, 0.5f, 0.5f, true}};
    for (const Case& c : cases) {
        // The last three presets raise this flag, and while it is up a weaker preset is refused.
        // It is lowered by hand so that each row starts unblocked.
        shake->isDoingBigShake = false;
        c.play(*shake);
        EXPECT_FLOAT_EQ(shake->shakePower, c.power);
        EXPECT_FLOAT_EQ(shake->shakeTime, c.time);
        EXPECT_EQ(shake->isDoingBigShake, c.big);
    }
    shake->PlayFailShake();
    shake->PlaySmallShake(); // blocked
    EXPECT_FLOAT_EQ(shake->shakePower, 0.5f);
    // The fail shake lasts 0.5 s. When its time is up the flag falls by itself, and small shakes
    // are accepted again.
    engine.StepSeconds(0.6f, 60.0f); // the fail shake has run out
    EXPECT_FALSE(shake->isDoingBigShake);
    shake->PlaySmallShake();
    EXPECT_FLOAT_EQ(shake->shakePower, 0.2f);
    engine.StepSeconds(1.0f, 60.0f);
    EXPECT_NEAR((shake->transform()->localPosition() - Vector3{0, 0, -10}).magnitude(), 0.0f, 1e-3f);
}

TEST_F(ShakeTest, DragonShakeIsMediumThenBigAfterEightTenths) {
    engine.StepFrames(1);
    shake->PlayDragonShake();
    EXPECT_FLOAT_EQ(shake->shakePower, 0.7f);
    EXPECT_FLOAT_EQ(shake->shakeTime, 4.0f);
    engine.StepSeconds(0.75f, 60.0f);
    EXPECT_FLOAT_EQ(shake->shakePower, 0.7f);
    EXPECT_NE(shake->transform()->localPosition(), (Vector3{0, 0, -10})); // shaking
    engine.StepSeconds(0.1f, 60.0f);
    EXPECT_FLOAT_EQ(shake->shakePower, 1.0f);
    // The switch comes at 0.8 s and 0.85 s have been stepped, so up to about 0.05 s of the new 2 s
    // may be used up already.
    EXPECT_NEAR(shake->shakeTime, 2.0f, 0.05f);
}

// The turn runs on unscaled time, so a loading spinner goes on while the game is paused. It goes
// 100 degrees per second towards smaller z: half a second gives 50.
TEST_F(CameraBehavioursTest, RotateKeepsTurningAtTimeScaleZero) {
    auto* spinner = GameObject::Create("Loader")->AddComponent<helpers::Rotate>();
    engine.StepFrames(1);
    engine::Time::SetTimeScale(0.0f);
    const float before = spinner->transform()->localEulerAngles().z;
    engine.StepSeconds(0.5f, 60.0f);
    float turned = before - spinner->transform()->localEulerAngles().z;
    // The angle is read back within one full turn. From 0 it goes to 310, the difference is -310,
    // and adding 360 gives the 50 turned.
    if (turned < 0.0f)
        turned += 360.0f;
    EXPECT_NEAR(turned, 50.0f, 0.5f);
}

TEST_F(CameraBehavioursTest, PixelArtFollowAndTranslateUp) {
    input.SetScreenSize(540, 960);
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<helpers::PixelArtCamera>();
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({3, 4, 5});
    GameObject* follower = GameObject::Create("Follower");
    follower->AddComponent<helpers::FollowTransform>()->_target = target->transform();
    GameObject* drifter = GameObject::Create("Drifter");
    drifter->AddComponent<helpers::TranslateUp>();
    engine.StepFrames(2);
    EXPECT_TRUE(camera->orthographic);
    // This is 7.5, half the height of the view. The 960 pixels then cover 15 units, or 64 pixels
    // to a unit.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 960.0f / 64.0f / 2.0f);
    EXPECT_EQ(follower->transform()->position(), (Vector3{3, 4, 5}));
    EXPECT_NEAR(drifter->transform()->position().y, 0.2f, 1e-5f);
}

} // namespace

namespace {

// A wall on an occluding layer between the target and the camera pulls the
// camera to half a normal in front of it; a wall on another layer does not.
TEST_F(CameraBehavioursTest, OcclusionPullsTheCameraInFrontOfAWallOnItsLayers) {
    GameObject* target = GameObject::Create("Target");
    auto* orbit = GameObject::Create("Camera")->AddComponent<helpers::CameraOrbit>();
    orbit->target = target->transform();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, -5});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
    wall->SetLayer(8);
    engine.StepFrames(1);
    const Vector3 camera(0, 0, -10);

    // The mask has one bit per layer, so bit 8 selects the wall's layer. The wall is 1 thick
    // around z = -5, which puts the face towards the target at -4.5.
    orbit->CamOcclusion.value = 1 << 8;
    const Vector3 pulled = orbit->OcclusionCheck(camera);
    EXPECT_NEAR(pulled.z, -4.0f, 1e-3f); // the near face at -4.5, half a normal toward the target
    EXPECT_EQ(orbit->followMask, pulled);
    EXPECT_EQ(orbit->hit.collider, wall->GetComponent<engine::BoxCollider>());

    orbit->CamOcclusion.value = 1 << 9;
    EXPECT_EQ(orbit->OcclusionCheck(camera), camera);
    // With nothing hit, followMask is written as well, so no pulled-in position is left over from
    // the check before.
    EXPECT_EQ(orbit->followMask, camera);
}

} // namespace
