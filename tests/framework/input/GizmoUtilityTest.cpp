/*
 * Counts and measures the debug lines that touch zones draw as outlines. A zone needs both a shape
 * and a camera before it draws, so the cases go from one missing, to the other missing, to both
 * present. No frame runs between the draws, and the expected line counts add up from one draw to
 * the next.
 */
#include "InputFrameworkScene.h"

#include "framework/input/GizmoUtility.h"
#include "framework/input/TouchZone_ScreenRectangle.h"
#include "framework/input/TouchZone_TransformedPolygon.h"

#include "engine/core/Debug.h"

using engine::Debug;
using engine::GameObject;
using engine::Rect;
using namespace UniButton;

namespace {

using GizmoUtilityTest = InputFrameworkScene;

TEST_F(GizmoUtilityTest, ZonesDrawTheirOutlinesThroughTheirCamera) {
    auto* screenZone = GameObject::Create("Screen")->AddComponent<TouchZone_ScreenRectangle>();
    {
        engine::Camera* camera = MakeCamera(true);
        screenZone->DrawGizmos();
        EXPECT_TRUE(Debug::Lines().empty()) << "a zone without a rectangle draws nothing";
        // Removed at once, so that the next draw has a rectangle but no camera.
        GameObject::DestroyImmediate(camera->gameObject());
    }
    screenZone->screenRectangle =
        ScreenRectangle{Rect(0, 0, 540, 960), EScreenScalarUnit::Pixel, EScreenDocking::BottomLeft};
    screenZone->DrawGizmos();
    EXPECT_TRUE(Debug::Lines().empty()); // no camera

    engine::Camera* camera = MakeCamera(true);
    screenZone->DrawGizmos();
    ASSERT_EQ(Debug::Lines().size(), 4u);
    const auto& first = Debug::Lines()[0];
    EXPECT_TRUE(first.colour == engine::Color::red());
    const engine::Vector3 corner = camera->WorldToScreenPoint(first.from);
    EXPECT_NEAR(corner.x, 0.0f, 0.01f);
    EXPECT_NEAR(corner.y, 0.0f, 0.01f);
    // The outline lies a thousandth of the way from 0.3 to 1000: 0.3 + 999.7 * 0.001 = 1.2997.
    EXPECT_NEAR(corner.z, 0.3f + (1000.0f - 0.3f) * 0.001f, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint(first.to).x, 540.0f, 0.01f);

    auto* polygonZone = GameObject::Create("Polygon")->AddComponent<TouchZone_TransformedPolygon>();
    polygonZone->DrawGizmos();
    EXPECT_EQ(Debug::Lines().size(), 8u);
    // Axes, outline and a three-line mark at each vertex.
    polygonZone->polygon.polygonXYPlaneTransform = polygonZone->transform();
    polygonZone->polygon.DisplayGizmos(true, true, true, engine::Color::white(), engine::Color::blue(), 0.1f);
    // Eight lines from before, three axes, four sides and three lines at each of four vertices
    // make 27.
    EXPECT_EQ(Debug::Lines().size(), 8u + 3u + 4u + 12u);
}

} // namespace
