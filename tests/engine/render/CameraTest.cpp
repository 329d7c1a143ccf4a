/*
 * Checks the camera's conversions between world, screen and viewport points, its rays and the
 * choice of the main camera against values worked out by hand. The conversion and ray tests take a
 * camera from Make, which builds a new scene, then change its settings and read the results
 * without running a frame in between. Screen points count y upwards from the bottom, and their z
 * is the distance ahead of the camera, which is what lets a screen point be turned back into a
 * world point.
 */
#include "RenderTestScene.h"

#include "engine/core/Quaternion.h"

using engine::Camera;
using engine::Vector3;

namespace {

class CameraTest : public RenderTestScene {
protected:
    // The builder runs inside Run, so the camera is handed out through a captured local. Each call
    // replaces the scene, so a camera from an earlier call must not be used afterwards.
    Camera* Make(bool orthographic, Vector3 position, Vector3 euler = {}) {
        Camera* made = nullptr;
        Run([&] {
            made = OrthoCamera();
            made->orthographic = orthographic;
            // Set for an orthographic camera too, so a test can switch the kind later and get the
            // 60 degrees its numbers rest on.
            made->fieldOfView = 60.0f;
            made->transform()->SetPosition(position);
            made->transform()->SetEulerAngles(euler);
        });
        return made;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, WorkedValuesForBothKinds) {
    // The third case is 2 left, 1 up and 15 ahead of its camera: 270 - 192 = 78 and 480 + 96 =
    // 576. In perspective at distance 10 a unit is 480 / 5.7735 = 83.138 pixels, so 1 right and 2
    // up give 353.138 and 646.277.
    struct Case {
        bool orthographic;
        Vector3 cameraPosition;
        Vector3 cameraEuler;
        Vector3 world;
        Vector3 screen;
    };
    // 540 x 960, aspect 0.5625. Orthographic size 5: 96 pixels per unit.
    // Perspective 60 degrees at distance 10: half height 5.7735 units.
    const Case cases[] = {
        {true, {0, 0, -10}, {}, {0, 0, 0}, {270, 480, 10}},
        {true, {0, 0, -10}, {}, {1, 2, 0}, {366, 672, 10}},
        {true, {3, 1, -10}, {}, {1, 2, 5}, {78, 576, 15}},
        {false, {0, 0, -10}, {}, {0, 0, 0}, {270, 480, 10}},
        {false, {0, 0, -10}, {}, {1, 2, 0}, {353.138f, 646.277f, 10}},
        // Turned to look along +x: the camera's right is -z.
        {false, {0, 0, 0}, {0, 90, 0}, {10, 1, -1}, {353.138f, 563.138f, 10}},
    };
    // One camera serves all cases; each sets kind, position and angles, so nothing carries over
    // from the case before.
    Camera* camera = Make(true, {});
    for (const Case& c : cases) {
        camera->orthographic = c.orthographic;
        camera->transform()->SetPosition(c.cameraPosition);
        camera->transform()->SetEulerAngles(c.cameraEuler);
        SCOPED_TRACE(c.orthographic ? "orthographic" : "perspective");
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f);
        const Vector3 viewport = camera->WorldToViewportPoint(c.world);
        // A viewport point is the screen point divided by the view's size, with the distance left
        // as it is.
        ExpectNear(viewport, {c.screen.x / 540.0f, c.screen.y / 960.0f, c.screen.z}, 1e-4f);
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world, 1e-3f);
        ExpectNear(camera->ScreenToViewportPoint(c.screen), viewport, 1e-4f);
        ExpectNear(camera->ViewportToScreenPoint(viewport), c.screen);
    }
}

TEST_F(CameraTest, ViewportCornersAndPixelRect) {
    Camera* camera = Make(true, {0, 0, -10});
    // Size 5 is half the height, and 5 x 0.5625 = 2.8125 half the width. Distance 10 from z = -10
    // lands on z = 0.
    ExpectNear(camera->ViewportToWorldPoint({0, 0, 10}), {-2.8125f, -5, 0}, 1e-4f);
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 10}), {2.8125f, 5, 0}, 1e-4f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);

    // The right half of the screen.
    camera->rect = engine::Rect(0.5f, 0, 0.5f, 1);
    EXPECT_TRUE(camera->pixelRect() == engine::Rect(270, 0, 270, 960));
    EXPECT_EQ(camera->pixelWidth(), 270);
    // The world point ahead of the camera falls in the middle of its own rectangle, 270 + 135, not
    // of the screen.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {405, 480, 10});
    ExpectNear(camera->ScreenToViewportPoint({405, 480, 0}), {0.5f, 0.5f, 0});
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    Camera* ortho = Make(true, {0, 0, -10});
    engine::Ray ray = ortho->ScreenPointToRay({366, 672, 0});
    // The near plane lies 0.3 ahead of the camera, at -10 + 0.3. The pixel is 96 right and 192 up
    // from the centre, thus 1 and 2 units.
    ExpectNear(ray.origin(), {1, 2, -9.7f}, 1e-4f);
    ExpectNear(ray.direction(), {0, 0, 1}, 1e-5f);

    ortho->orthographic = false;
    ray = ortho->ScreenPointToRay({353.138f, 646.277f, 0});
    // Through the near plane towards the worked point at distance 10.
    ExpectNear(ray.origin(), {0.03f, 0.06f, -9.7f}, 1e-3f);
    // Going the exact length from the origin to the worked point arrives there only if the
    // direction is right as well.
    ExpectNear(ray.GetPoint(Vector3::Distance(ray.origin(), {1, 2, 0})), {1, 2, 0}, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreByDepth) {
    Camera *a = nullptr, *b = nullptr, *c = nullptr;
    Run([&] {
        a = OrthoCamera("A");
        // Without the tag it can't become the main camera, yet it still counts among all cameras.
        a->gameObject()->tag = "Untagged";
        a->depth = 5;
        b = OrthoCamera("B");
        b->depth = -1;
        c = OrthoCamera("C");
        c->depth = 2;
    });
    // B has the lowest depth of the tagged cameras. The full list runs upwards in depth: -1, 2, 5.
    EXPECT_EQ(Camera::main(), b);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, c, a}));
    b->SetEnabled(false);
    EXPECT_EQ(Camera::main(), c);
    // An inactive object takes its camera out just as disabling the component does. A is left,
    // untagged, so there is no main camera but still a count of 1.
    c->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    Make(true, {}); // a fresh scene drops the old cameras
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

} // namespace
