// 3D bodies: transform sync both ways, moves, centre of mass, attachment, copies.
#include "Scene3D.h"

#include "engine/core/Mathf.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace physics3d_test {
namespace {

using Body = Scene3D::Body;

// The platform's top is at 0.25 and the box's bottom is there too, so the box starts in contact
// and needs no drop.
TEST(PhysicsBodies, BoxRidesAMovingKinematicPlatformByFriction) {
    Scene3D s;
    GameObject* platform = s.Box("platform", {0, 0, 0}, {8, 0.5f, 4}, Body::Kinematic);
    GameObject* box = s.Box("box", {0, 0.75f, 0}, {1, 1, 1}, Body::Dynamic);
    // Lets the contact settle before the platform starts to move.
    s.Step(20);
    auto* deck = platform->GetComponent<Rigidbody>();
    for (int i = 1; i <= 100; ++i) {
        // A step lasts 0.02 s, so 0.04 per step is a speed of 2 u/s, and 100 steps end at x 4.
        deck->MovePosition({0.04f * i, 0, 0});
        s.Step();
    }
    EXPECT_NEAR(platform->transform()->position().x, 4.0f, 1e-3f);
    auto* body = box->GetComponent<Rigidbody>();
    EXPECT_NEAR(body->velocity().x, 2.0f, 0.1f) << "friction brought the box up to the platform's speed";
    // The box slips while friction speeds it up, so it ends behind the platform; the bound checks
    // only that it was carried most of the way.
    EXPECT_GT(box->transform()->position().x, 2.5f);
    EXPECT_NEAR(box->transform()->position().y, 0.75f, 0.05f);
}

TEST(PhysicsBodies, GravityDefaultsAndSurvivesSceneLoads) {
    Scene3D s;
    EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -9.81f, 0.0f));
    // Ten times the default, so a gravity reset by the scene load could not go unnoticed.
    Physics::SetGravity({0, -98.1f, 0});
    s.engine.LoadSceneNow("s");
    EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -98.1f, 0.0f));
    // The balls are created after the load, so they belong to the scene that is now running.
    GameObject* ball = s.Ball("ball", {0, 0, 0}, 0.5f);
    GameObject* floating = s.Ball("floating", {5, 0, 0}, 0.5f);
    floating->GetComponent<Rigidbody>()->SetUseGravity(false);
    s.Step(10);
    // Ten steps make 0.2 s, which gives a falling speed of 19.62.
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -98.1f * 0.2f, 0.01f);
    EXPECT_EQ(floating->transform()->position().y, 0.0f);
}

TEST(PhysicsBodies, StepWritesPosesBackToTransforms) {
    Scene3D s;
    GameObject* go = s.Ball("ball", {0, 10, 0}, 0.5f);
    auto* body = go->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Drag would slow the spin and leave the turn short of 90 degrees.
    body->SetAngularDrag(0.0f);
    body->SetVelocity({1, 0, 0});
    body->SetAngularVelocity({0, 0, Mathf::PI / 2});
    // Fifty steps are one second: 1 unit of travel and a quarter turn.
    s.Step(50);
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 90.0f, 0.2f);
}

TEST(PhysicsBodies, TransformEditsOfTheBodyOrItsParentMoveItAtTheNextStep) {
    Scene3D s;
    GameObject* car = s.Object("car", {0, 0, 0});
    GameObject* bottle = s.Box("bottle", {1, 0, 0}, {1, 1, 1}, Body::Dynamic);
    // The car is at the origin, so the bottle's local and world positions are both (1, 0, 0) at
    // this point.
    bottle->transform()->SetParent(car->transform(), true);
    bottle->GetComponent<Rigidbody>()->SetUseGravity(false);
    s.Step();
    // Only the parent is edited. The bottle's world position becomes 5 + 1 = 6, and its body has
    // to follow although its own local position is unchanged.
    car->transform()->SetPosition({5, 0, 0});
    s.Step();
    EXPECT_NEAR(bottle->GetComponent<Rigidbody>()->position().x, 6.0f, 1e-4f);
    // The ray checks that the collision shape moved as well, and not just the position the body
    // reports.
    EXPECT_TRUE(Physics::Raycast({6, 5, 0}, {0, -1, 0}));
    // A local edit is relative to the car, now at x 5, so the body should go to (5, 3, 0).
    bottle->transform()->SetLocalPosition({0, 3, 0});
    s.Step();
    EXPECT_NEAR(bottle->GetComponent<Rigidbody>()->position().y, 3.0f, 1e-4f);
}

TEST(PhysicsBodies, KinematicMoveGivesContactVelocityButATeleportDoesNot) {
    Scene3D s;
    GameObject* pusher = s.Box("pusher", {0, 0, 0}, {1, 1, 1}, Body::Kinematic);
    // The pusher's face is at 0.5 and the crate's at 0.55, a gap of 0.05 that the move of 0.2
    // closes within one step.
    GameObject* crate = s.Box("crate", {1.05f, 0, 0}, {1, 1, 1}, Body::Dynamic);
    crate->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto* body = pusher->GetComponent<Rigidbody>();
    // 0.2 units in a step of 0.02 s amounts to 10 u/s, far above the 1 u/s asked of the crate.
    body->MovePosition({0.2f, 0, 0});
    s.Step();
    EXPECT_GT(crate->GetComponent<Rigidbody>()->velocity().x, 1.0f) << "pushed at the move's speed";
    EXPECT_NEAR(pusher->transform()->position().x, 0.2f, 1e-4f);

    // A second pair far from the first, so the two cannot touch each other.
    GameObject* other = s.Box("other", {10, 0, 0}, {1, 1, 1}, Body::Kinematic);
    GameObject* still = s.Box("still", {12.05f, 0, 0}, {1, 1, 1}, Body::Dynamic);
    still->GetComponent<Rigidbody>()->SetUseGravity(false);
    s.Step();
    // As a move, 1 unit in one step would be 50 u/s. Staying below 1 u/s shows that the jump did
    // not hand that speed to the other box.
    other->transform()->SetPosition({11.0f, 0, 0}); // a jump into contact, not a move
    s.Step(3);
    EXPECT_LT(still->GetComponent<Rigidbody>()->velocity().x, 1.0f);
}

TEST(PhysicsBodies, LastMoveRequestOfAStepWins) {
    Scene3D s;
    GameObject* go = s.Box("mover", {0, 0, 0}, {1, 1, 1}, Body::Kinematic);
    auto* body = go->GetComponent<Rigidbody>();
    body->MovePosition({5, 5, 5});
    // Both requests come before the step, so the later one replaces the earlier instead of adding
    // to it.
    body->MovePosition({1, 2, 3});
    body->MoveRotation(Quaternion::Euler(0, 0, 30));
    body->MoveRotation(Quaternion::Euler(0, 0, 45));
    s.Step();
    EXPECT_TRUE(body->position() == Vector3(1, 2, 3));
    EXPECT_NEAR(go->transform()->eulerAngles().z, 45.0f, 0.01f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f) << "a move's velocity lasts for its step only";
    // A second step without a request shows that the first one was used up and is not applied
    // again.
    s.Step();
    EXPECT_TRUE(body->position() == Vector3(1, 2, 3));
}

TEST(PhysicsBodies, DynamicMoveRotationPlacesTheBodyEachStep) {
    Scene3D s;
    GameObject* go = s.Box("bottle", {0, 0, 0}, {0.5f, 2, 0.5f}, Body::Dynamic);
    auto* body = go->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Each request is an absolute angle. If a turn left spin behind, the body would drift past its
    // target and miss -100 at the end.
    for (int i = 1; i <= 10; ++i) {
        body->MoveRotation(Quaternion::Euler(0, 0, -10.0f * i));
        s.Step();
    }
    // Euler angles may come back as 260; DeltaAngle gives the signed difference from 0, so that
    // reads as -100.
    EXPECT_NEAR(Mathf::DeltaAngle(0, go->transform()->eulerAngles().z), -100.0f, 0.05f);
}

TEST(PhysicsBodies, OffsetColliderPutsTheCentreOfMassAtItsMiddle) {
    Scene3D s;
    GameObject* go;
    {
        // The object, its offset collider and the body are put together inside one scope.
        BuildScope scope;
        go = s.Object("bottle", {0, 0, 0});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({0.5f, 2, 0.5f});
        // A height of 2 around y 1 makes the box span 0 to 2 above the pivot, so its middle, and
        // with it the centre of mass, is at 1.
        box->SetCenter({0, 1, 0}); // the pivot sits at the bottom
        go->AddComponent<Rigidbody>()->SetUseGravity(false);
    }
    auto* body = go->GetComponent<Rigidbody>();
    EXPECT_TRUE(body->centerOfMass() == Vector3(0, 1, 0));
    EXPECT_TRUE(body->worldCenterOfMass() == Vector3(0, 1, 0));
    // Without this the spin would fade and the half turn would not be complete after 50 steps.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity({0, 0, Mathf::PI}); // half a turn a second about the centre
    s.Step(50);
    // The pivot starts 1 below the centre; after one second of turning it is 1 above it, at y 2.
    EXPECT_NEAR(go->transform()->position().y, 2.0f, 0.01f) << "the pivot swung over the centre";
    EXPECT_NEAR(body->worldCenterOfMass().y, 1.0f, 1e-3f);
    EXPECT_TRUE(Physics::Raycast({0, 3.5f, 0}, {0, -1, 0})) << "the shape turned with it";
}

TEST(PhysicsBodies, ChildCollidersBuildOneBodyAndLeaveWithTheirObject) {
    Scene3D s;
    // Centred at -0.5 with a height of 1, so the surface the table lands on is at y 0.
    s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* table;
    GameObject* leg;
    {
        BuildScope scope;
        table = s.Object("table", {0, 2, 0});
        table->AddComponent<BoxCollider>()->SetSize({2, 0.2f, 2});
        table->AddComponent<Rigidbody>();
        // The leg gets a collider but no Rigidbody of its own, so its shape belongs to the table's
        // body above it.
        leg = s.Object("leg", {0, 0, 0}, table->transform());
        // The leg's middle is 0.6 below the table's and its half height is 0.5, so its foot is 1.1
        // below the table's origin. That is the height at which the table stands.
        leg->transform()->SetLocalPosition({0, -0.6f, 0});
        leg->AddComponent<BoxCollider>()->SetSize({0.2f, 1.0f, 0.2f});
    }
    s.Step(100);
    EXPECT_EQ(leg->GetComponent<BoxCollider>()->attachedRigidbody(), table->GetComponent<Rigidbody>());
    EXPECT_NEAR(table->transform()->position().y, 1.1f, 0.05f) << "standing on its leg";
    // Switching the child off must take its shape out of the body and let the resting table drop
    // again, until the half thickness of the top, 0.1, holds it up.
    leg->SetActive(false);
    s.Step(60);
    EXPECT_NEAR(table->transform()->position().y, 0.1f, 0.05f) << "the top alone lies on the floor";
}

TEST(PhysicsBodies, BodyAddedAndRemovedAtRunTimeTakesAndReleasesTheCollider) {
    Scene3D s;
    GameObject* go = s.Object("toast", {0, 5, 0});
    // A collider without a body is static, so the five steps below leave it exactly at y 5.
    auto* box = go->AddComponent<BoxCollider>();
    s.Step(5);
    EXPECT_EQ(go->transform()->position().y, 5.0f);
    // The existing collider must move over to the new body at once, before any step.
    auto* body = go->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), body);
    s.Step(10);
    float y = go->transform()->position().y;
    // Free fall for 0.2 s covers about 0.2 units, so 4.9 is passed with room to spare.
    EXPECT_LT(y, 4.9f);
    // The body is gone after this call, so its pointer must not be used again; the height was read
    // before.
    DestroyImmediate(body);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    s.Step(10);
    EXPECT_EQ(go->transform()->position().y, y);
    // The collider has to be found where it came to rest, and exactly once, so no second static
    // shape may be left over.
    EXPECT_EQ(Physics::OverlapSphere({0, y, 0}, 0.1f).size(), 1u);
}

TEST(PhysicsBodies, InstantiatedCopySharesNothingWithItsOriginal) {
    Scene3D s;
    GameObject* original = s.Box("crate", {0, 0, 0}, {1, 1, 1}, Body::Kinematic);
    GameObject* copy = Instantiate(original);
    copy->transform()->SetPosition({5, 0, 0});
    // The copied collider must point to the copied body and not to the one it was cloned from.
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->attachedRigidbody(), copy->GetComponent<Rigidbody>());
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->isKinematic());
    // With the original destroyed, anything the copy still shared with it would show up in the
    // step and rays below.
    DestroyImmediate(original);
    s.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, copy->GetComponent<BoxCollider>());
    // A hit here would mean that the destroyed crate left its shape behind.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST(PhysicsBodies, ConstraintsFreezeAxes) {
    Scene3D s;
    GameObject* go = s.Box("bottle", {0, 0, 0}, {1, 1, 1}, Body::Dynamic);
    auto* body = go->GetComponent<Rigidbody>();
    // Leaves only travel along x and turning about z free.
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                         RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY);
    body->SetVelocity({1, 0, 0});
    // The torque pushes on all three axes equally, so the frozen ones are really tested.
    body->AddTorque({5, 5, 5}, ForceMode::Impulse);
    s.Step(50);
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-3f);
    // Gravity is still on, so the frozen axis has to hold against it for a full second, exactly.
    EXPECT_EQ(go->transform()->position().y, 0.0f);
    Vector3 spin = body->angularVelocity();
    EXPECT_EQ(spin.x, 0.0f);
    EXPECT_EQ(spin.y, 0.0f);
    EXPECT_GT(spin.z, 0.0f);
}

TEST(PhysicsBodies, ForceModesAndSpinLimit) {
    Scene3D s;
    // Without gravity the velocities checked below come from the forces alone.
    Physics::SetGravity({0, 0, 0});
    GameObject* go = s.Ball("ball", {0, 0, 0}, 0.5f);
    auto* body = go->GetComponent<Rigidbody>();
    body->SetMass(2.0f);
    // An impulse is divided by the mass: 2 / 2 gives 1 u/s. The velocity change on the next line
    // ignores the mass and gives the full 3.
    body->AddForce({2, 0, 0}, ForceMode::Impulse);
    body->AddForce({0, 3, 0}, ForceMode::VelocityChange);
    s.Step();
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 3.0f, 1e-4f);
    body->AddForce({0, 0, 50}, ForceMode::Acceleration); // 50 u/s^2 for one step, whatever the mass
    s.Step();
    // 50 u/s^2 over 0.02 s adds 1 u/s.
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-3f);
    body->SetMaxAngularVelocity(-1.0f); // ignored
    // A negative limit is refused, so the default of 7 stays in force and also caps the spin of
    // 100 below.
    EXPECT_EQ(body->maxAngularVelocity(), 7.0f);
    body->SetAngularVelocity({0, 100, 0});
    s.Step();
    EXPECT_NEAR(body->angularVelocity().magnitude(), 7.0f, 0.05f);
}

TEST(PhysicsBodies, KinematicSwitchStopsAndRestartsTheBody) {
    Scene3D s;
    GameObject* go = s.Box("toast", {0, 0, 0}, {1, 1, 1}, Body::Dynamic);
    auto* body = go->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    s.Step(10);
    // Ten steps under gravity do not move a kinematic body at all, hence the exact comparison.
    EXPECT_EQ(go->transform()->position().y, 0.0f);
    body->SetIsKinematic(false);
    // Falls about 0.2 units in these 0.2 s, twice what the check needs.
    s.Step(10);
    EXPECT_LT(go->transform()->position().y, -0.1f);
}

// Each collider type stops a falling ball on its top face.
struct ShapeCase {
    const char* name;
    // Adds the collider, and any scale it needs, to the bare ground object before the ball is
    // created.
    std::function<void(GameObject*)> add;
    // World height of the shape's upper surface at x and z 0, where the ball lands.
    float top;
};

class ColliderShapes : public ::testing::TestWithParam<ShapeCase> {};

// The ball drops from y 3 and has three seconds to come to rest, with its centre one radius of
// 0.25 above the surface.
TEST_P(ColliderShapes, CatchAFallingBall) {
    Scene3D s;
    GameObject* ground = s.Object("ground", {0, 0, 0});
    GetParam().add(ground);
    GameObject* ball = s.Ball("ball", {0, 3, 0}, 0.25f);
    s.Step(150);
    EXPECT_NEAR(ball->transform()->position().y, GetParam().top + 0.25f, 0.04f);
}

// The name of each case becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Physics, ColliderShapes,
                         ::testing::Values(ShapeCase{"Box",
                                                     [](GameObject* g) {
                                                         g->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
                                                     },
                                                     0.5f},
                                           ShapeCase{"ScaledBox",
                                                     [](GameObject* g) {
                                                         // The scale applies to size and centre alike: half
                                                         // of 1 x 2 is 1, and 0.25 x 2 is 0.5, so the top is
                                                         // at 1.5.
                                                         g->transform()->SetLocalScale({2, 2, 2});
                                                         g->AddComponent<BoxCollider>()->SetCenter({0, 0.25f, 0});
                                                     },
                                                     1.5f},
                                           ShapeCase{"Capsule",
                                                     [](GameObject* g) {
                                                         auto* capsule = g->AddComponent<CapsuleCollider>();
                                                         // Direction 0 lays the capsule along x, so its top
                                                         // is one radius up at 0.5 and not half its height of
                                                         // 4.
                                                         capsule->SetDirection(0);
                                                         capsule->SetHeight(4);
                                                         capsule->SetRadius(0.5f);
                                                     },
                                                     0.5f},
                                           ShapeCase{"ConvexMesh",
                                                     [](GameObject* g) {
                                                         auto mesh = Mesh::Create("slab");
                                                         // Builds the eight corners of a 4 x 1 x 4 slab. No
                                                         // triangles are given, so the collider has only
                                                         // these points to work from.
                                                         for (float x : {-2.0f, 2.0f})
                                                             for (float y : {-0.5f, 0.5f})
                                                                 for (float z : {-2.0f, 2.0f})
                                                                     mesh->vertices.push_back({x, y, z});
                                                         g->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
                                                     },
                                                     0.51f}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(PhysicsBodies, InterpolatedBodyShowsAnInBetweenPoseBetweenSteps) {
    Scene3D s;
    GameObject* go = s.Ball("ball", {0, 0, 0}, 0.5f);
    auto* body = go->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    body->SetVelocity({1, 0, 0});
    s.Step(2);
    // Half a fixed step, so no physics runs. The transform shows the midpoint of the last two
    // poses, 0.02 and 0.04, while the body stays at 0.04.
    s.engine.Step(0.01f);
    EXPECT_NEAR(go->transform()->position().x, 0.03f, 1e-4f);
    EXPECT_NEAR(body->position().x, 0.04f, 1e-5f);
}

TEST(PhysicsBodies, AnEditBetweenStepsWinsOverTheInBetweenPose) {
    for (auto mode : {RigidbodyInterpolation::Interpolate, RigidbodyInterpolation::Extrapolate}) {
        // Adds the mode to any failure message, since both modes run through the same checks.
        SCOPED_TRACE(static_cast<int>(mode));
        Scene3D s;
        GameObject* go = s.Ball("ball", {0, 0, 0}, 0.5f);
        auto* body = go->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetInterpolation(mode);
        body->SetVelocity({1, 0, 0});
        s.Step(2);
        s.engine.Step(0.01f); // an in-between pose
        // The transform now holds a displayed pose that differs from the body's, so the engine has
        // to tell this edit from its own writes.
        go->transform()->SetPosition({5, 1, 0});
        // With the 0.01 before it this makes 0.015, still below 0.02. The edit must reach the body
        // even so.
        s.engine.Step(0.005f); // no step runs
        EXPECT_EQ(go->transform()->position(), Vector3(5, 1, 0));
        EXPECT_NEAR(body->position().x, 5.0f, 1e-5f) << "the edit reached the body";
        EXPECT_NEAR(body->position().y, 1.0f, 1e-5f);
        // Extrapolation shows a pose ahead of the body, so the numbers below hold for
        // interpolation only.
        if (mode == RigidbodyInterpolation::Interpolate) {
            // The time held back grows to 0.035: one step uses 0.02 and leaves 0.015, three
            // quarters of a step. From 5 to 5.02 that is 5.015.
            s.engine.Step(0.02f); // one step to 5.02, three quarters of the next behind
            EXPECT_NEAR(go->transform()->position().x, 5.015f, 1e-4f) << "interpolation starts from the edit";
            EXPECT_NEAR(body->position().x, 5.02f, 1e-5f);
        }
    }
}

} // namespace
} // namespace physics3d_test
