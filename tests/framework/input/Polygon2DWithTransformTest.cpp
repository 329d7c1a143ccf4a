/*
 * Checks polygons and rectangles placed in the world by a Transform and queried through cameras,
 * world rays or other polygons. A typical test builds a plane with MakePlane, takes a known local
 * point through the plane and the camera to a screen position with ScreenOf, and expects the shape
 * to bring it back to the same local answer. Several tests repeat this for perspective and
 * orthographic cameras. The last ones cover placement in screen and viewport coordinates, where
 * the direction of y and the use of the rectangle's offset differ between calls.
 */
#include "InputFrameworkScene.h"

#include "framework/input/Polygon2DWithTransform.h"
#include "framework/input/Rectangle.h"
#include "framework/input/RectangleShape.h"
#include "framework/input/ScreenRectangle.h"
#include "framework/input/Space2DUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Ray;
using engine::Rect;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using UniButton::EPolygonPrimitive;
using UniButton::Polygon2DWithTransform;
using UniButton::Rectangle;
using UniButton::Space2DUtility;

namespace {

// The tolerance is wider than in the plain polygon tests because these values have passed through
// transforms and often a camera projection in single precision.
void ExpectNear3(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformedShapesTest : public InputFrameworkScene {
protected:
    // Position and rotation are set in world space but the scale is local, so shapes on the plane
    // keep their local limits: at scale 4 the unit square still ends at local 0.5, which is world
    // 2.
    Transform* MakePlane(const Vector3& position, const Vector3& euler, const Vector3& scale = Vector3::one()) {
        Transform* t = GameObject::Create("Plane")->transform();
        t->SetPosition(position);
        t->SetEulerAngles(euler);
        t->SetLocalScale(scale);
        return t;
    }
    // Drops the depth, so the code under test has to find it again by meeting the shape's plane.
    static Vector2 ScreenOf(const Camera& camera, const Vector3& world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
};

TEST_F(TransformedShapesTest, PolygonWithoutATransformLiesOnWorldZZero) {
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera(orthographic);
        const Polygon2DWithTransform polygon(EPolygonPrimitive::Square);
        EXPECT_TRUE(polygon.ContainsAsConvex(ScreenOf(*camera, {0.2f, 0.3f, 0}), *camera));
        // The edge itself is outside; the camera round trip is only near-exact.
        EXPECT_TRUE(polygon.ContainsAsConvex(ScreenOf(*camera, {0.499f, 0.0f, 0}), *camera));
        EXPECT_FALSE(polygon.ContainsAsConvex(ScreenOf(*camera, {0.501f, 0.0f, 0}), *camera));
        // Removed at once, so the camera of this pass is gone before the next pass makes its own.
        GameObject::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(TransformedShapesTest, RotatedTranslatedShapesThroughBothCameraKinds) {
    Transform* plane = MakePlane({3, 1, 2}, {0, 0, 30});
    Polygon2DWithTransform polygon(EPolygonPrimitive::Square);
    polygon.polygonXYPlaneTransform = plane;
    const Rectangle rectangle;
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera(orthographic);
        // Both points are chosen in the plane's local space, where the limit is 0.5 whatever the
        // rotation: 0.2 is inside and 0.6 is 0.1 past the right edge.
        const Vector2 inside = ScreenOf(*camera, plane->TransformPoint({0.2f, 0.1f, 0}));
        const Vector2 outside = ScreenOf(*camera, plane->TransformPoint({0.6f, 0.0f, 0}));
        EXPECT_TRUE(polygon.ContainsAsConvex(inside, *camera)) << orthographic;
        EXPECT_FALSE(polygon.ContainsAsConvex(outside, *camera)) << orthographic;
        EXPECT_TRUE(rectangle.Contains(*plane, *camera, inside)) << orthographic;
        EXPECT_FALSE(rectangle.Contains(*plane, *camera, outside)) << orthographic;
        Vector3 world;
        // False here means outside the rectangle, not off the plane: the world point is filled in
        // all the same.
        EXPECT_FALSE(rectangle.Project(*plane, *camera, outside, world));
        ExpectNear3(world, plane->TransformPoint({0.6f, 0.0f, 0}));
        GameObject::DestroyImmediate(camera->gameObject());
    }
}

// The short forms answer what the long ones do and drop the rest.
TEST_F(TransformedShapesTest, ShortRaycastFormsAgreeWithTheLongOnes) {
    Transform* plane = MakePlane({1, 2, 4}, {0, 20, 0}, {2, 2, 1});
    Polygon2DWithTransform polygon(EPolygonPrimitive::Square);
    polygon.polygonXYPlaneTransform = plane;
    const Rectangle rectangle;
    const Vector3 origin(0, 0, -5);
    // Both rays meet the plane, but only the first meets the square. The limit is local, so 0.9 is
    // outside even though the plane is scaled by 2.
    for (const Vector3& local : {Vector3(0.2f, 0.1f, 0), Vector3(0.9f, 0.0f, 0)}) {
        SCOPED_TRACE(local.x);
        const engine::Ray ray(origin, plane->TransformPoint(local) - origin);
        // Start values that no call should leave behind, so agreement between the two forms cannot
        // come from untouched outputs.
        Vector3 longHit, shortHit(9, 9, 9);
        float longDistance = 0, shortDistance = -1;
        EXPECT_TRUE(polygon.RaycastPolygonPlane(ray, longHit, longDistance));
        EXPECT_TRUE(polygon.RaycastPolygonPlane(ray, shortDistance));
        EXPECT_FLOAT_EQ(shortDistance, longDistance);
        const bool inside = polygon.Raycast(ray, longHit, longDistance);
        EXPECT_EQ(inside, local.x < 0.5f);
        EXPECT_EQ(polygon.Raycast(ray, shortHit), inside);
        ExpectNear3(shortHit, longHit);
        // The hit on the plane is written even when Raycast returns false, as it does for local x
        // = 0.9.
        ExpectNear3(shortHit, plane->TransformPoint(local));

        Vector3 rectangleHit(9, 9, 9);
        EXPECT_EQ(rectangle.Raycast(*plane, ray, rectangleHit), inside);
        EXPECT_EQ(rectangle.Raycast(*plane, ray, longHit, longDistance), inside);
        ExpectNear3(rectangleHit, longHit);
    }
}

TEST_F(TransformedShapesTest, ViewRaysParallelToThePlaneOrBehindTheCameraMiss) {
    Camera* camera = MakeCamera(false);
    const Rectangle rectangle;
    const Vector2 centre(540, 960);
    // Edge-on: the plane runs along the view axis, beside it.
    Transform* edgeOn = MakePlane({0.3f, 0, 0}, {0, 90, 0});
    // Behind the camera, facing it.
    Transform* behind = MakePlane({0, 0, -20}, {0, 0, 0});
    // Neither view ray through the screen centre meets its plane in front of the camera: one runs
    // parallel to it, the other would have to go backwards. Both shapes must answer false.
    for (Transform* plane : {edgeOn, behind}) {
        Polygon2DWithTransform polygon(EPolygonPrimitive::Square);
        polygon.polygonXYPlaneTransform = plane;
        EXPECT_FALSE(polygon.ContainsAsConvex(centre, *camera));
        EXPECT_FALSE(rectangle.Contains(*plane, *camera, centre));
    }
    Vector3 world(9, 9, 9);
    // On failure the output is reset to zero, not left at (9, 9, 9), so only the return value
    // tells a miss from a hit at the origin.
    EXPECT_FALSE(Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(*behind, *camera, centre, world));
    ExpectNear3(world, Vector3::zero());
}

TEST_F(TransformedShapesTest, ProjectionThatMissesThePlaneIsNotInside) {
    Camera* camera = MakeCamera(false);
    Polygon2DWithTransform polygon(EPolygonPrimitive::Square);
    polygon.polygonXYPlaneTransform = MakePlane({0, 0, -20}, {0, 0, 0}); // behind the camera
    // Has to exist before the calls below, since the message checked at the end is logged while
    // they run.
    engine::LogCapture log;
    Vector2 local(7, 7);
    EXPECT_FALSE(polygon.ProjectIntoLocalSpace({0, 0, 0}, camera, local));
    EXPECT_FALSE(polygon.ContainsAsConvex(Vector3(0, 0, 0), camera));
    // Without a projection camera the point is dropped along local z.
    EXPECT_TRUE(polygon.ContainsAsConvex(Vector3(0, 0, 0), nullptr));
    EXPECT_TRUE(log.Contains("misses the polygon's plane"));
}

TEST_F(TransformedShapesTest, DefaultRectangleIsHalfOpen) {
    const Rectangle rectangle;
    // The lower and left borders belong to the rectangle, the upper and right ones do not. This
    // differs from Polygon2D, which rejects its whole outline at zero tolerance.
    EXPECT_TRUE(rectangle.Contains(Vector2(-0.5f, -0.5f)));
    EXPECT_TRUE(rectangle.Contains(Vector2(0.49f, 0.49f)));
    EXPECT_FALSE(rectangle.Contains(Vector2(0.5f, 0.0f)));
    EXPECT_FALSE(rectangle.Contains(Vector2(0.0f, 0.5f)));
    const auto vertices = rectangle.GetLocalVertices();
    ASSERT_EQ(vertices.size(), 4u);
    // The corners run clockwise from the lower left: index 1 is the upper left and index 3 the
    // lower right.
    ExpectNear3(vertices[1], {-0.5f, 0.5f, 0});
    ExpectNear3(vertices[3], {0.5f, -0.5f, 0});
}

TEST_F(TransformedShapesTest, PointListsAndOtherPolygons) {
    Polygon2DWithTransform polygon(EPolygonPrimitive::Square);
    polygon.polygonXYPlaneTransform = MakePlane({0, 0, 0}, {0, 0, 0}, {4, 4, 1});
    // For an empty list "all points inside" holds and "at least one inside" does not, so the two
    // calls disagree on purpose.
    EXPECT_TRUE(polygon.ContainsAsConvex(Polygon2DWithTransform::PointList{}, nullptr));
    EXPECT_FALSE(polygon.ContainsAtLeastAPointAsConvex(Polygon2DWithTransform::PointList{}, nullptr));

    // The big square covers -2 to 2. The small one covers x from 1 to 2, and its z of 3 plays no
    // part because no projection camera is given.
    Polygon2DWithTransform small(EPolygonPrimitive::Square);
    small.polygonXYPlaneTransform = MakePlane({1.5f, 0, 3}, {0, 0, 0});
    EXPECT_FALSE(polygon.ContainsAsConvex(small, nullptr)); // reaches x = 2, on the edge
    EXPECT_TRUE(polygon.ContainsAtLeastAPointAsConvex(small, nullptr));
    EXPECT_TRUE(polygon.Overlaps(small, nullptr));
    // Push that keeps the small one inside the big one's bounds, in local units.
    ExpectNear3(polygon.ComputeLocalPushVectorToKeepInsideBounds(small, nullptr), {0, 0, 0});
    // Now the small square covers x from 2 to 3 and sticks out by 1 world unit. At scale 4 that is
    // 0.25 in local units, both for the push into the bounds and for the one along local -x.
    small.polygonXYPlaneTransform->SetPosition({2.5f, 0, 0});
    ExpectNear3(polygon.ComputeLocalPushVectorToKeepInsideBounds(small, nullptr), {-0.25f, 0, 0});
    ExpectNear3(polygon.ComputePushVectorAlongALocalDirectionToGetInsidePolygon({-1, 0, 0}, small, nullptr),
                {-0.25f, 0, 0});
    ExpectNear3(polygon.GetVertex(2), {2, 2, 0});
}

TEST_F(TransformedShapesTest, RaycastPerimeterInTheReferentialSpace) {
    Polygon2DWithTransform polygon(EPolygonPrimitive::Square);
    Transform* own = MakePlane({1, 2, 3}, {0, 0, 45});
    polygon.polygonXYPlaneTransform = own;
    Vector3 hit;
    // The ray and the hit are both expressed in the space of the transform passed in. Using the
    // polygon's own transform cancels its position and rotation, so the ray leaves the centre and
    // meets the edge at 0.5.
    ASSERT_TRUE(polygon.RaycastPerimeter(Ray({0, 0, 0}, {1, 0, 0}), *own, hit));
    ExpectNear3(hit, {0.5f, 0, 0});

    // Non-uniform scale: the direction goes through the inverse scale too.
    Polygon2DWithTransform stretched(EPolygonPrimitive::Square);
    stretched.polygonXYPlaneTransform = MakePlane({0, 0, 0}, {0, 0, 0}, {2, 1, 1});
    Transform* world = MakePlane({0, 0, 0}, {0, 0, 0});
    // In the world the square now reaches 1 in x and 0.5 in y, so the diagonal leaves through the
    // top at (0.5, 0.5). Locally the direction becomes (0.5, 1) and the hit (0.25, 0.5); an
    // unscaled direction would end in the corner, world (1, 0.5).
    ASSERT_TRUE(stretched.RaycastPerimeter(Ray({0, 0, 0}, {1, 1, 0}), *world, hit));
    ExpectNear3(hit, {0.5f, 0.5f, 0});

    Polygon2DWithTransform loose(EPolygonPrimitive::Square);
    // Without a transform the perimeter ray fails, whereas ContainsAsConvex falls back to the
    // world plane z = 0.
    EXPECT_FALSE(loose.RaycastPerimeter(Ray({0, 0, 0}, {1, 0, 0}), *world, hit));
}

TEST_F(TransformedShapesTest, ScreenAlignedPlacementIgnoresTheCentreOffsetAndFlipsY) {
    Camera* camera = MakeCamera(true); // 10 units over 1920 px: 192 px a unit
    Transform* plane = MakePlane({0, 0, 0}, {0, 0, 0});
    Rectangle rectangle;
    rectangle.x = 2.0f;

    Vector3 centre;
    Vector2 size;
    ASSERT_TRUE(Rectangle::GetScreenAlignedTransformInfos(*plane, camera, centre, size));
    EXPECT_NEAR(size.x, 192.0f, 1e-2f);
    EXPECT_NEAR(size.y, 192.0f, 1e-2f);

    // The offset x = 2 is left out here, so the rectangle stays centred on 540. Its y counts from
    // the top of the screen: 1920 - 960 - 96 = 864.
    const Rect rect = rectangle.GetScreenAlignedRectangle(*plane, camera);
    EXPECT_NEAR(rect.x, 540.0f - 96.0f, 1e-2f);
    EXPECT_NEAR(rect.y, 1920.0f - 960.0f - 96.0f, 1e-2f);
    EXPECT_NEAR(rect.width, 192.0f, 1e-2f);

    const auto vertices = rectangle.GetScreenAlignedVertices(*plane, camera);
    ASSERT_EQ(vertices.size(), 4u);
    // The vertices are world points, so they are projected back to be compared in pixels. Unlike
    // the rectangle above they do include the offset, (2 - 0.5) * 192 to the right of the centre,
    // and their y counts from the bottom.
    const Vector3 firstOnScreen = camera->WorldToScreenPoint(vertices[0]);
    EXPECT_NEAR(firstOnScreen.x, 540.0f + 1.5f * 192.0f, 1e-1f); // shifted by 2 x size.x
    EXPECT_NEAR(firstOnScreen.y, 960.0f - 0.5f * 192.0f, 1e-1f);

    // One unit up is 192 pixels, so the centre moves to 1152 and the flipped y falls from 864 to
    // 672.
    plane->SetPosition({0, 1, 0});
    EXPECT_NEAR(rectangle.GetScreenAlignedRectangle(*plane, camera).y, 1920.0f - 1152.0f - 96.0f, 1e-2f);

    // Viewport values are fractions of the screen and are not flipped: the centre is 1152 / 1920 =
    // 0.6, less half the height of 0.1.
    const Rect viewport = rectangle.GetViewportAlignedRectangle(*plane, camera);
    EXPECT_NEAR(viewport.height, 0.1f, 1e-4f);
    EXPECT_NEAR(viewport.y, 0.6f - 0.05f, 1e-4f);
}

TEST_F(TransformedShapesTest, ScreenAlignedPlacementWithoutAnyCameraGivesNothing) {
    Transform* plane = MakePlane({0, 0, 0}, {0, 0, 0});
    const Rectangle rectangle;
    engine::LogCapture log;
    // With a null camera and none made by this test, the results are an empty Rect and an empty
    // list.
    EXPECT_EQ(rectangle.GetScreenAlignedRectangle(*plane, nullptr), Rect());
    EXPECT_TRUE(rectangle.GetScreenAlignedVertices(*plane, nullptr).empty());
}

TEST_F(TransformedShapesTest, ScreenPointsProjectedIntoAnObjectsLocalSpace) {
    Camera* camera = MakeCamera(false);
    Transform* plane = MakePlane({1, 0, 0}, {0, 0, 90}, {2, 2, 2});
    Vector2 local;
    // The way back has to undo translation, rotation and scale together. A point on the border is
    // fine, as projecting does not test containment.
    ASSERT_TRUE(Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(
        *plane, *camera, ScreenOf(*camera, plane->TransformPoint({0.25f, -0.5f, 0})), local));
    EXPECT_NEAR(local.x, 0.25f, 1e-4f);
    EXPECT_NEAR(local.y, -0.5f, 1e-4f);

    // A camera covering the right half of the screen: its pixel rect starts at x = 540.
    camera->rect = Rect(0.5f, 0, 0.5f, 1);
    UniButton::ScreenRectangle zone;
    zone.rectangle = Rect(10, 10, 50, 20);
    zone.t = UniButton::EScreenScalarUnit::ScreenPercent;
    // The percentages are taken of the camera's own 540 by 1920 pixels and then moved by its
    // origin: x = 540 + 10% of 540, y = 10% of 1920, width = 50% of 540.
    const Rect pixels = zone.GetScreenRectangleInPixel(*camera);
    EXPECT_FLOAT_EQ(pixels.x, 540 + 54);
    EXPECT_FLOAT_EQ(pixels.y, 192);
    EXPECT_FLOAT_EQ(pixels.width, 270);
}

TEST_F(TransformedShapesTest, RectangleShapeUsesItsOwnTransform) {
    Camera* camera = MakeCamera(false);
    GameObject* object = GameObject::Create("Shape");
    object->transform()->SetPosition({0, 0, 5});
    object->transform()->SetLocalScale({3, 2, 1});
    auto* shape = object->AddComponent<UniButton::RectangleShape>();
    // The local size is multiplied by the scale: 2 * 3 by 1 * 2 gives 6 by 2 in the world. The
    // shape therefore reaches 3 in x and 1 in y, which puts 2.9 inside and 3.1 outside.
    shape->SetLocalSize({2, 1});
    EXPECT_NEAR(shape->LossyWorldSize().x, 6.0f, 1e-5f);
    EXPECT_NEAR(shape->LossyWorldSize().y, 2.0f, 1e-5f);
    EXPECT_TRUE(shape->Contains(*camera, ScreenOf(*camera, {2.9f, 0.9f, 5})));
    EXPECT_FALSE(shape->Contains(*camera, ScreenOf(*camera, {3.1f, 0.0f, 5})));
    ExpectNear3(shape->GetWorldVertices()[2], {3, 1, 5});
}

} // namespace
