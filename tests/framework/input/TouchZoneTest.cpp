/*
 * Asks each kind of touch zone directly, without replaying touches, which screen points it
 * contains, and then checks how a controller combines its two zone lists. Points are given in
 * pixels or computed by ScreenOf from world positions, so tests that use it create the main camera
 * first. Several tests begin with a zone that lacks its rectangle, collider or shape, which must
 * contain nothing. For the controller, a point has to lie in one of the touch zones and in none of
 * the excluded ones.
 */
#include "InputFrameworkScene.h"

#include "framework/input/TouchButtonController.h"
#include "framework/input/TouchZone_Collider.h"
#include "framework/input/TouchZone_RectangleShape.h"
#include "framework/input/TouchZone_ScreenRectangle.h"
#include "framework/input/TouchZone_TransformedPolygon.h"
#include "framework/input/TouchZone_TransformedRectangle.h"
#include "framework/input/TouchZone_UiRect.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using namespace UniButton;

namespace {

class TouchZoneTest : public InputFrameworkScene {
public:
    // Each zone gets an object of its own, which owns the component. The returned reference is
    // good only until that object is destroyed.
    template <class T> T& Zone(const std::string& name = "Zone") {
        return *GameObject::Create(name)->AddComponent<T>();
    }
    // Projects through the main camera, which must exist, and drops the depth.
    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST_F(TouchZoneTest, ScreenRectangleIsHalfOpenAndEmptyWithoutARectangle) {
    MakeCamera(true);
    auto& zone = Zone<TouchZone_ScreenRectangle>();
    EXPECT_FALSE(zone.ContainsScreenPoint({0, 0}));
    zone.screenRectangle = ScreenRectangle{Rect(0, 0, 100, 50), EScreenScalarUnit::Pixel, EScreenDocking::BottomLeft};
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The lower edges belong to the rectangle and the upper ones do not: x 0 and 99.9 are inside,
    // 100 is outside. Two rectangles side by side therefore never both claim a point on their
    // common edge.
    for (const Case& c : {Case{{0, 0}, true}, Case{{99.9f, 49.9f}, true}, Case{{100, 0}, false}, Case{{0, 50}, false},
                          Case{{-0.1f, 10}, false}})
        EXPECT_EQ(zone.ContainsScreenPoint(c.point), c.inside) << c.point.x << "," << c.point.y;

    // Docked in percent at the top right: 10 % of each side.
    zone.screenRectangle =
        ScreenRectangle{Rect(0, 0, 10, 10), EScreenScalarUnit::ScreenPercent, EScreenDocking::TopRight};
    EXPECT_TRUE(zone.ContainsScreenPoint({1000, 1900}));
    // Only x differs from the point above: 1000 falls into the last tenth of the width, 900 does
    // not.
    EXPECT_FALSE(zone.ContainsScreenPoint({900, 1900}));
}

TEST_F(TouchZoneTest, CameraFallsBackToTheMainOneAndNoCameraMatchesNothing) {
    auto& zone = Zone<TouchZone_ScreenRectangle>();
    zone.screenRectangle = ScreenRectangle{Rect(0, 0, 100, 50), EScreenScalarUnit::Pixel, EScreenDocking::BottomLeft};
    // Without any camera even a rectangle given in plain pixels contains nothing.
    EXPECT_FALSE(zone.ContainsScreenPoint({10, 10}));

    engine::Camera* own = MakeCamera(true, "Own");
    // Without the main camera's tag this camera cannot be found as the fallback, so the hit below
    // must come from cameraComponent.
    own->gameObject()->tag = "Untagged";
    zone.cameraComponent = own;
    EXPECT_TRUE(zone.ContainsScreenPoint({10, 10}));
    GameObject::DestroyImmediate(own->gameObject());
    // The zone's own camera is gone and there is no main one to fall back to. Creating one below
    // is enough to make the zone work again, without touching cameraComponent.
    EXPECT_FALSE(zone.ContainsScreenPoint({10, 10}));
    MakeCamera(true, "Main");
    EXPECT_TRUE(zone.ContainsScreenPoint({10, 10}));
}

TEST_F(TouchZoneTest, ColliderZoneInvertsOnlyPointsThatReachThePlane) {
    MakeCamera(false);
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition({0, 0, 5});
    auto* collider = box->AddComponent<engine::BoxCollider2D>();
    auto& zone = Zone<TouchZone_Collider>();
    EXPECT_FALSE(zone.ContainsScreenPoint({540, 960})); // no collider yet
    zone.colliderComponent = collider;
    // ScreenOf turns points on the collider's plane, at depth 5, into pixels: 0.2 from the centre
    // is in the box, 2 is beside it.
    EXPECT_TRUE(zone.ContainsScreenPoint(ScreenOf({0.2f, 0.2f, 5})));
    EXPECT_FALSE(zone.ContainsScreenPoint(ScreenOf({2, 0, 5})));
    zone.invertZone = true;
    EXPECT_FALSE(zone.ContainsScreenPoint(ScreenOf({0.2f, 0.2f, 5})));
    EXPECT_TRUE(zone.ContainsScreenPoint(ScreenOf({2, 0, 5})));
    // Behind the camera the projection fails: outside whatever the inversion.
    box->transform()->SetPosition({0, 0, -20});
    // invertZone is still on here. If a failed projection counted as a plain miss, the inversion
    // would turn it into a hit.
    EXPECT_FALSE(zone.ContainsScreenPoint({540, 960}));
}

TEST_F(TouchZoneTest, ShapeZonesOnARotatedTransform) {
    MakeCamera(false);
    GameObject* holder = GameObject::Create("Shape");
    holder->transform()->SetPosition({1, -1, 4});
    holder->transform()->SetEulerAngles({0, 0, 30});
    holder->transform()->SetLocalScale({2, 2, 1});
    // The points are chosen in the shape's local space, where the default shapes reach past 0.4
    // but not as far as 0.6 along x. TransformPoint then applies the same position, rotation and
    // scale that the zones have to undo.
    const Vector2 inside = ScreenOf(holder->transform()->TransformPoint({0.4f, 0.1f, 0}));
    const Vector2 outside = ScreenOf(holder->transform()->TransformPoint({0.6f, 0.1f, 0}));

    auto& polygon = Zone<TouchZone_TransformedPolygon>();
    polygon.polygon.polygonXYPlaneTransform = holder->transform();
    // This zone sits on the holder and uses the holder's own transform, whereas the polygon is
    // handed a transform and the shape zone refers to a separate component.
    auto& rectangle = *holder->AddComponent<TouchZone_TransformedRectangle>();
    auto& shapeZone = Zone<TouchZone_RectangleShape>();
    EXPECT_FALSE(shapeZone.ContainsScreenPoint(inside));
    shapeZone.rectangleShape = holder->AddComponent<RectangleShape>();
    for (const TouchZoneBase* zone : std::initializer_list<const TouchZoneBase*>{&polygon, &rectangle, &shapeZone}) {
        EXPECT_TRUE(zone->ContainsScreenPoint(inside));
        EXPECT_FALSE(zone->ContainsScreenPoint(outside));
    }
    shapeZone.invertZone = true;
    EXPECT_TRUE(shapeZone.ContainsScreenPoint(outside));
    Vector3 world;
    EXPECT_TRUE(shapeZone.Project(inside, world));
    // The holder is turned about z alone, so its plane stays at z 4, and the projected point must
    // land there. Project succeeds although invertZone is on.
    EXPECT_NEAR(world.z, holder->transform()->TransformPoint({0.4f, 0.1f, 0}).z, 1e-3f);
}

TEST_F(TouchZoneTest, UiRectZoneOnAnOverlayCanvasIgnoresTheCamera) {
    MakeCamera(false);
    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // CreateWith gives the panel a RectTransform as its transform, which the cast below depends
    // on.
    GameObject* panel = GameObject::CreateWith<engine::RectTransform>("Panel", canvas->transform());
    auto* rect = static_cast<engine::RectTransform*>(panel->transform());
    // With anchors, pivot and position all at zero, the panel starts in the canvas's lower left
    // corner and spans 200 by 100, so x 50 is inside and x 250 is not.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({200, 100});
    // The canvas gets a frame before the zone is asked, so that the panel has been laid out.
    Frame();
    auto& zone = Zone<TouchZone_UiRect>();
    EXPECT_FALSE(zone.ContainsScreenPoint({50, 50}));
    zone.uiRect = rect;
    EXPECT_TRUE(zone.ContainsScreenPoint({50, 50}));
    EXPECT_FALSE(zone.ContainsScreenPoint({250, 50}));
    zone.invertZone = true;
    EXPECT_TRUE(zone.ContainsScreenPoint({250, 50}));
}

TEST_F(TouchZoneTest, ControllerListsMatchEverywhereWhenEmptyOrWithAMissingEntry) {
    MakeCamera(true);
    auto* controller = GameObject::Create("C")->AddComponent<TouchButtonController>();
    // An empty list of touch zones sets no limit, even for a point far outside.
    EXPECT_TRUE(controller->IsInTheTouchZone({5000, 5000}));
    auto& zone = Zone<TouchZone_ScreenRectangle>();
    zone.screenRectangle = ScreenRectangle{Rect(0, 0, 100, 100), EScreenScalarUnit::Pixel, EScreenDocking::BottomLeft};
    auto& hole = Zone<TouchZone_ScreenRectangle>();
    hole.screenRectangle = ScreenRectangle{Rect(0, 0, 10, 10), EScreenScalarUnit::Pixel, EScreenDocking::BottomLeft};
    controller->touchZones = {&zone};
    controller->touchZonesExcluded = {&hole};
    EXPECT_TRUE(controller->IsInTheTouchZone({50, 50}));
    EXPECT_FALSE(controller->IsInTheTouchZone({5, 5}));
    EXPECT_FALSE(controller->IsInTheTouchZone({150, 50}));
    // A destroyed entry matches every point, in either list.
    auto& gone = Zone<TouchZone_ScreenRectangle>();
    gone.screenRectangle = ScreenRectangle{Rect(0, 0, 1, 1), EScreenScalarUnit::Pixel, EScreenDocking::BottomLeft};
    controller->touchZones.push_back(&gone);
    controller->touchZonesExcluded.push_back(&gone);
    EXPECT_FALSE(controller->IsInTheTouchZone({150, 50})); // while it lives it is an ordinary zone
    GameObject::DestroyImmediate(gone.gameObject());
    // The destroyed entry is taken out of the excluded list first, so that its effect in
    // touchZones can be seen alone.
    controller->touchZonesExcluded.pop_back();
    EXPECT_TRUE(controller->IsInTheTouchZone({150, 50}));
    EXPECT_TRUE(controller->IsInTheTouchZone({5000, 5000}));
    EXPECT_FALSE(controller->IsInTheTouchZone({5, 5})); // the hole still counts
    controller->touchZonesExcluded.push_back(controller->touchZones.back());
    // This point passed before; the destroyed entry in the excluded list now matches it as well,
    // and exclusion wins.
    EXPECT_FALSE(controller->IsInTheTouchZone({50, 50}));
}

} // namespace
