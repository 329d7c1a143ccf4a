// 2D ray, line and overlap queries.
#include "Scene2D.h"

#include <gtest/gtest.h>

namespace physics2d_test {
namespace {

// None of the query tests here runs a step, so a query has to see a collider, its layer and its
// position as soon as they are set. The zone is 1 wide around x 3, so its near face lies at 2.5,
// with the normal facing back along the ray.
TEST(Physics2DQueries, RaycastHitsATriggerUnlessTriggersAreOff) {
    Scene2D s;
    GameObject* zone = s.Box("zone", {3, 0}, {1, 1}, RigidbodyType2D::Static, false, true);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, zone->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.transform(), zone->transform());
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // Switched off after the first ray, so the miss can come only from the setting and not from
    // the placement.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}

TEST(Physics2DQueries, RaycastRespectsDistanceMaskAndDirection) {
    Scene2D s;
    GameObject* wall = s.Box("wall", {3, 0}, {1, 1});
    wall->SetLayer(8);
    // The wall's face is at 2.5: a reach of 2.0 ends short of it, while 2.6 just gets there.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 2.6f));
    // The mask has one bit per layer. Inverting bit 8 keeps every layer but the wall's, so the ray
    // passes through.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, ~(1 << 8)));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, 1 << 8));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "no direction, no hit";
    EXPECT_TRUE(Physics2D::Raycast({-1000, 0}, {1, 0})) << "an unbounded ray reaches far colliders";
}

TEST(Physics2DQueries, RaycastAllGivesOneHitPerColliderNearestFirst) {
    Scene2D s;
    // Created before the nearer box, so creation order alone would give the wrong sequence.
    s.Box("far", {6, 0}, {1, 1});
    s.Box("near", {3, 0}, {1, 1});
    // Two colliders on one object count separately, so three objects give four hits. The box
    // starts at 8.5, behind "far" at 5.5.
    GameObject* wide = s.Object("wide", {9, 0});
    wide->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    wide->AddComponent<CircleCollider2D>()->SetOffset({0.5f, 0});
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider->name(), "near");
    EXPECT_EQ(hits[1].collider->name(), "far");
    EXPECT_EQ(hits[2].collider->name(), "wide");
    EXPECT_LT(hits[1].distance, hits[2].distance);
}

TEST(Physics2DQueries, RayStartingInsideAColliderReportsItAtDistanceZero) {
    Scene2D s;
    s.Box("around", {0, 0}, {2, 2});
    GameObject* ahead = s.Box("ahead", {4, 0}, {1, 1});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "around");
    EXPECT_EQ(hit.distance, 0.0f);
    // No surface is crossed when the ray starts inside, so the normal is the reversed ray
    // direction.
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, ahead->GetComponent<BoxCollider2D>())
        << "the surrounding box is left behind, not hit from inside";
}

TEST(Physics2DQueries, LinecastStopsAtItsEnd) {
    Scene2D s;
    s.Box("wall", {3, 0}, {1, 1});
    // The line ends at x 2, half a unit before the wall's face at 2.5.
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {2, 0}));
    RaycastHit2D hit = Physics2D::Linecast({0, 0}, {4, 0});
    ASSERT_TRUE(hit);
    // The fraction is the distance over the whole length of the line: 2.5 of 4 is 0.625.
    EXPECT_NEAR(hit.fraction, 2.5f / 4.0f, 0.01f);
    EXPECT_TRUE(Physics2D::Linecast({3, 0}, {3, 0})) << "a point line inside the wall";
}

TEST(Physics2DQueries, OverlapsFindShapesByAreaLayerAndTriggerSetting) {
    Scene2D s;
    GameObject* ball = s.Ball("ball", {0, 0}, 0.5f, RigidbodyType2D::Kinematic);
    GameObject* crate = s.Box("crate", {3, 0}, {1, 1});
    GameObject* zone = s.Box("zone", {0, 3}, {1, 1}, RigidbodyType2D::Static, false, true);
    crate->SetLayer(8);
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), ball->GetComponent<CircleCollider2D>());
    // The point is about 0.64 from the centre, beyond the radius of 0.5, though both coordinates
    // are below 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 0.45f}), nullptr) << "outside the circle, inside its box";
    // The circle reaches from 1.4 to 2.6, past the crate's edge at 2.5 but clear of the ball's at
    // 0.5.
    EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0}, 0.6f), crate->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0}, 0.6f, ~(1 << 8)), nullptr);
    // Each of the three centres is about 2.1 away from the circle's centre, well within 3.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 1.5f}, 3.0f).size(), 3u);
    // The box covers y 0.4 to 2.6, which just overlaps the ball's top at 0.5 and the zone's bottom
    // at 2.5.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 1.5f}, {0.2f, 2.2f}, 0).size(), 2u);
    // Unturned it would cover x -0.5 to 3.5 and meet both; turned it covers only 1.4 to 1.6.
    EXPECT_EQ(Physics2D::OverlapBox({1.5f, 0}, {4, 0.2f}, 90.0f), nullptr) << "turned upright, it misses both";
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
    EXPECT_TRUE(zone);
}

TEST(Physics2DQueries, DisabledCollidersAreNotFound) {
    Scene2D s;
    GameObject* crate = s.Box("crate", {0, 0}, {1, 1});
    auto* box = crate->GetComponent<BoxCollider2D>();
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // A disabled collider reports bounds of zero size instead of its last ones.
    EXPECT_EQ(box->bounds().size(), Vector3::zero());
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    EXPECT_TRUE(box->OverlapPoint({0.4f, 0.4f}));
    Bounds b = box->bounds();
    EXPECT_NEAR(b.size().x, 1.0f, 0.03f);
    EXPECT_NEAR(b.center.x, 0.0f, 1e-5f);
}

TEST(Physics2DQueries, RayIntersectionPicksTheNearestAlongA3DRay) {
    Scene2D s;
    GameObject* back = s.Box("back", {0, 0}, {2, 2});
    GameObject* front = s.Box("front", {0.5f, 0}, {2, 2});
    // Box places objects at z 0, so the depths have to be set afterwards.
    back->transform()->SetPosition(Vector3(0, 0, 5));
    front->transform()->SetPosition(Vector3(0.5f, 0, 1));
    // At x 0.2 the ray meets both boxes, so depth decides: from z -10 to the front box at z 1 is
    // 11.
    Ray ray(Vector3(0.2f, 0, -10), Vector3::forward());
    RaycastHit2D hit = Physics2D::GetRayIntersection(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "front");
    EXPECT_NEAR(hit.distance, 11.0f, 1e-4f);
    // The front box begins at x -0.5, so at -0.9 only the back one is left to hit.
    EXPECT_EQ(Physics2D::GetRayIntersection(Ray(Vector3(-0.9f, 0, -10), Vector3::forward())).collider->name(), "back");
}

} // namespace
} // namespace physics2d_test
