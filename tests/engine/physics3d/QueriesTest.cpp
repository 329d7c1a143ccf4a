// 3D ray, sweep, overlap and geometry queries.
#include "Scene3D.h"

#include "engine/physics3d/CapsuleCollider.h"

#include <gtest/gtest.h>

namespace physics3d_test {
namespace {

using Body = Scene3D::Body;

TEST(PhysicsQueries, RaycastHitsATriggerUnlessTriggersAreOff) {
    Scene3D s;
    // A unit cube at x = 3 has its near face at 2.5, which gives the distance and point below. The
    // normal points back at the ray, along -x.
    GameObject* zone = s.Box("zone", {3, 0, 0}, {1, 1, 1}, Body::None, true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, zone->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
}

TEST(PhysicsQueries, RaycastRespectsDistanceMaskAndOrder) {
    Scene3D s;
    GameObject* near = s.Box("near", {3, 0, 0}, {1, 1, 1});
    s.Box("far", {6, 0, 0}, {1, 1, 1}, Body::Dynamic)->GetComponent<Rigidbody>()->SetUseGravity(false);
    near->SetLayer(8);
    // The near face is at 2.5, past the limit of 2.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 2.0f));
    RaycastHit hit;
    // The mask has every bit set but bit 8, the layer of the near box, so the ray passes through
    // that box and stops at the far one. The far box is the one with a Rigidbody.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::Infinity, ~(1 << 8)));
    EXPECT_EQ(hit.collider->name(), "far");
    EXPECT_NE(hit.rigidbody(), nullptr);
    // With no mask both are hit, nearest first: 2.5, then 5.5.
    std::vector<RaycastHit> all = Physics::RaycastAll(Ray({0, 0, 0}, {1, 0, 0}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->name(), "near");
    EXPECT_EQ(all[1].collider->name(), "far");
    EXPECT_TRUE(Physics::Raycast({-5000, 0, 0}, {1, 0, 0})) << "an unbounded ray reaches far colliders";
}

TEST(PhysicsQueries, RayStartingInsideAColliderDoesNotReportIt) {
    Scene3D s;
    // This box reaches from -1 to 1, so the ray starts within it and leaves through the wall at x
    // = 1. Neither the start nor that way out counts as a hit.
    s.Box("around", {0, 0, 0}, {2, 2, 2});
    GameObject* ahead = s.Box("ahead", {4, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, ahead->GetComponent<BoxCollider>());
    // The same rule for a sphere: the ray starts at its centre and nothing else lies above.
    s.Ball("ball", {0, 5, 0}, 1.0f, Body::None);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 1, 0}));
}

TEST(PhysicsQueries, SphereCastTouchesWhatARayMisses) {
    Scene3D s;
    s.Box("post", {3, 0.8f, 0}, {1, 1, 1});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10.0f)) << "the post starts at y 0.3";
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 10.0f));
    EXPECT_EQ(hit.collider->name(), "post");
    // The sphere meets the post's lower edge at x 2.5, y 0.3. With radius 0.5 and a height of 0.3
    // its centre is then 0.4 short of the edge, so it has travelled 2.1. The distance is that of
    // the centre, not of the contact point.
    EXPECT_GT(hit.distance, 1.5f);
    EXPECT_LT(hit.distance, 2.5f);
}

TEST(PhysicsQueries, OverlapsFindCollidersByVolumeAndLayer) {
    Scene3D s;
    s.Ball("ball", {0, 0, 0}, 0.5f, Body::Kinematic);
    GameObject* crate = s.Box("crate", {3, 0, 0}, {1, 1, 1});
    crate->SetLayer(8);
    // The ball ends at x = 0.5 and the crate begins at 2.5, so both are exactly 1 away from 1.5. A
    // radius of 0.9 reaches neither and 1.1 reaches both.
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 0.9f).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1.1f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1.1f, 1 << 8).size(), 1u);
    // The second argument holds half sizes: 1.1 each way covers x from 0.4 to 2.6. Taken as a full
    // size it would end at 2.05 and miss the crate.
    EXPECT_EQ(Physics::OverlapBox({1.5f, 0, 0}, {1.1f, 0.1f, 0.1f}).size(), 2u);
    // A quarter turn about y lays the long side along z, leaving a reach of 0.1 in x.
    EXPECT_EQ(Physics::OverlapBox({1.5f, 0, 0}, {1.1f, 0.1f, 0.1f}, Quaternion::Euler(0, 90, 0)).size(), 0u);
}

TEST(PhysicsQueries, ClosestPointAndBounds) {
    Scene3D s;
    GameObject* crate = s.Box("crate", {0, 0, 0}, {2, 2, 2});
    auto* box = crate->GetComponent<BoxCollider>();
    Vector3 outside = box->ClosestPoint({5, 0.5f, 0});
    EXPECT_NEAR(outside.x, 1.0f, 1e-3f);
    EXPECT_NEAR(outside.y, 0.5f, 1e-3f);
    EXPECT_TRUE(box->ClosestPoint({0.5f, 0.5f, 0.5f}) == Vector3(0.5f, 0.5f, 0.5f)) << "inside: the point itself";
    // The pose passed in stands in for the collider's own: at x = 2 the face lies at 3, though the
    // crate is still at the origin.
    Vector3 moved = Physics::ClosestPoint({5, 0, 0}, *box, {2, 0, 0}, Quaternion::identity());
    EXPECT_NEAR(moved.x, 3.0f, 1e-3f);
    Bounds b = box->bounds();
    EXPECT_NEAR(b.size().x, 2.0f, 1e-3f);
    // No step runs between the move and the read, so the bounds must follow the transform
    // directly.
    crate->transform()->SetPosition({4, 0, 0});
    EXPECT_NEAR(box->bounds().center.x, 4.0f, 1e-4f);
}

TEST(PhysicsQueries, ComputePenetrationPushesTheFirstColliderOut) {
    Scene3D s;
    auto* a = s.Box("a", {0, 0, 0}, {1, 1, 1})->GetComponent<BoxCollider>();
    // Placed far from the cube, so an overlap can come from nothing but the poses given to the
    // calls below.
    auto* b = s.Ball("b", {10, 0, 0}, 0.5f, Body::None)->GetComponent<SphereCollider>();
    Vector3 direction;
    float distance = 0.0f;
    ASSERT_TRUE(Physics::ComputePenetration(*a, {0, 0, 0}, Quaternion::identity(), *b, {0.8f, 0, 0},
                                            Quaternion::identity(), direction, distance));
    // The cube's face is at 0.5 and the sphere begins at 0.8 - 0.5 = 0.3, so they overlap by 0.2.
    // The direction is the way to move the first collider, here back along -x.
    EXPECT_NEAR(direction.x, -1.0f, 1e-3f);
    EXPECT_NEAR(distance, 0.2f, 1e-3f);
    // Now the sphere begins at 0.7, leaving a gap of 0.2.
    EXPECT_FALSE(Physics::ComputePenetration(*a, {0, 0, 0}, Quaternion::identity(), *b, {1.2f, 0, 0},
                                             Quaternion::identity(), direction, distance));
}

TEST(PhysicsQueries, StaticColliderMovedByItsTransformIsFoundAtOnce) {
    Scene3D s;
    GameObject* wall = s.Box("wall", {0, 0, 0}, {1, 1, 1});
    // No step follows. Were the wall still found at its old place, the ray would start inside it
    // and report nothing.
    wall->transform()->SetPosition({0, 0, 5});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

} // namespace
} // namespace physics3d_test
