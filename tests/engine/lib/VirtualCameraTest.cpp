/*
 * Steps a small scene and checks where the main camera ends up. Each test configures one or more
 * virtual cameras, lets the engine run, then reads the pose that CameraBrain gave to the real
 * camera rather than that of the virtual one. The fixture builds a new engine, camera and target
 * for each test, so no state carries over. The camera moves while frames run, so StepFrames or
 * StepSeconds comes between a change and its check.
 */
#include "engine/lib/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/lib/CameraBrain.h"
#include "engine/lib/CameraTargetGroup.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("s", [] {});
        engine.LoadSceneNow("s");
        GameObject* cam = GameObject::Create("Main Camera");
        camera = cam->AddComponent<Camera>();
        cam->AddComponent<CameraBrain>();
        target = GameObject::Create("target")->transform();
    }
    VirtualCamera* MakeVirtual(const char* name, int priority = 10) {
        auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
        v->priority = priority;
        return v;
    }
    Vector3 CameraPosition() const { return camera->transform()->position(); }
    Engine engine;
    Camera* camera = nullptr;
    Transform* target = nullptr;
};

TEST_F(VirtualCameraTest, FollowsWithAnOffsetAndLooksAtItsTarget) {
    VirtualCamera* v = MakeVirtual("vcam");
    v->follow = target;
    v->lookAt = target;
    v->followOffset = Vector3(0, 5, -10);
    target->SetPosition(Vector3(2, 0, 0));
    engine.StepFrames(1);
    EXPECT_TRUE(CameraPosition() == Vector3(2, 5, -10));
    // Two unit vectors have a dot product of 1 only when they point the same way, so this checks
    // the aim without comparing rotations.
    const Vector3 aim = (target->position() - CameraPosition()).normalized();
    EXPECT_NEAR(Vector3::Dot(camera->transform()->forward(), aim), 1.0f, 1e-5f);
}

TEST_F(VirtualCameraTest, DampingClosesTheGapExponentially) {
    VirtualCamera* v = MakeVirtual("vcam");
    v->follow = target;
    v->followOffset = Vector3::zero();
    v->positionDamping = 0.5f;
    engine.StepFrames(1); // the first frame is a cut
    target->SetPosition(Vector3(10, 0, 0));
    engine.StepSeconds(0.5f);
    // The gap shrinks by exp(-time / damping). Half a second at a damping of 0.5 leaves exp(-1),
    // about 0.368 of the 10 units, so x is near 6.32.
    EXPECT_NEAR(CameraPosition().x, 10.0f * (1.0f - std::exp(-1.0f)), 1e-3f);
}

TEST_F(VirtualCameraTest, FramingKeepsItsDistanceAndIsAbsentUntilAdded) {
    VirtualCamera* v = MakeVirtual("vcam");
    EXPECT_EQ(v->Framing(), nullptr);
    v->follow = target;
    v->AddFraming().cameraDistance = 12.0f;
    target->SetPosition(Vector3(1, 2, 3));
    v->transform()->SetRotation(Quaternion::Euler(90, 0, 0)); // looking straight down
    engine.StepFrames(1);
    // The camera stands 12 back along its own view direction. Looking down, back means up, so y is
    // 2 + 12 = 14.
    EXPECT_TRUE(CameraPosition() == Vector3(1, 14, 3));
}

TEST_F(VirtualCameraTest, FramesAGroupWithItsMargin) {
    auto* group = GameObject::Create("group")->AddComponent<CameraTargetGroup>();
    Transform* left = GameObject::Create("left")->transform();
    Transform* right = GameObject::Create("right")->transform();
    left->SetPosition(Vector3(-4, 1, 0));
    right->SetPosition(Vector3(6, 1, 0));
    group->AddMember(left);
    // The radius of 0.5 puts the right edge at 6.5. The centre stays midway between the two
    // positions, at x = 1, so the right side reaches 5.5 and the left only 5.
    group->AddMember(right, 1.0f, 0.5f);
    VirtualCamera* v = MakeVirtual("vcam");
    v->follow = group->transform();
    v->AddFraming().groupMargin = 0.2f;

    // Perspective: both members on screen, the wider one just inside the margin.
    engine.StepFrames(1);
    for (Transform* t : {left, right}) {
        const Vector3 p = camera->WorldToViewportPoint(t->position());
        EXPECT_GT(p.x, 0.0f);
        EXPECT_LT(p.x, 1.0f);
        EXPECT_GT(p.z, 0.0f);
    }
    // The right edge (5.5 from the centre) fills 1/1.2 of the half width at
    // the framing distance, which stands back by the radius that reaches
    // towards the camera.
    const float tanHalf = std::tan(30.0f * 3.14159265f / 180.0f);
    // With an aspect of 2, for example, this gives 5.5 / 2 * 1.2 / 0.577 + 0.5, about 6.22, and
    // the edge then lands near 0.88 of the viewport width.
    const float distance = 5.5f / camera->aspect() * 1.2f / tanHalf + 0.5f;
    const Vector3 edge = camera->WorldToViewportPoint(right->position() + Vector3(0.5f, 0, 0));
    EXPECT_NEAR(edge.x, 0.5f + 0.5f * 5.5f / (tanHalf * distance * camera->aspect()), 1e-3f);
    EXPECT_NEAR(CameraPosition().z, -distance, 1e-3f);

    // Orthographic: the size fits the half width over the aspect, plus margin.
    camera->orthographic = true;
    engine.StepFrames(1);
    EXPECT_NEAR(camera->orthographicSize, 5.5f / camera->aspect() * 1.2f, 1e-3f);
    // Under orthographic projection the size does the fitting, so the camera stands 10 back
    // instead of at the computed distance.
    EXPECT_TRUE(CameraPosition() == Vector3(1, 1, -10));
}

TEST_F(VirtualCameraTest, TheHighestPriorityIsLiveAndHandsOverWhenDisabled) {
    VirtualCamera* low = MakeVirtual("low", 5);
    VirtualCamera* high = MakeVirtual("high", 20);
    low->transform()->SetPosition(Vector3(-1, 0, 0));
    high->transform()->SetPosition(Vector3(1, 0, 0));
    engine.StepFrames(1);
    EXPECT_TRUE(CameraPosition() == Vector3(1, 0, 0));
    // The next frame must already show the other pose in full: the hand-over is a cut here, not a
    // blend.
    high->SetEnabled(false);
    engine.StepFrames(1);
    EXPECT_TRUE(CameraPosition() == Vector3(-1, 0, 0));
    EXPECT_EQ(camera->GetComponent<CameraBrain>()->ActiveVirtualCamera(), low);
}

} // namespace
