// 2D bodies: transform sync both ways, moves, attachment of colliders, copies.
#include "Scene2D.h"

#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

#include <gtest/gtest.h>

namespace physics2d_test {
namespace {

// Pushes a kinematic platform along with MovePosition and checks that a loose box on it is carried
// by friction alone. The box starts at 0.75, half the platform's height plus half its own: 0.25 +
// 0.5.
TEST(Physics2DBodies, BoxRidesAMovingKinematicPlatformByFriction) {
    Scene2D s;
    GameObject* platform = s.Box("platform", {0, 0}, {8, 0.5f}, RigidbodyType2D::Kinematic, true);
    GameObject* box = s.Box("box", {0, 0.75f}, {1, 1}, RigidbodyType2D::Dynamic, true);
    // Lets the box settle first, so it has firm contact when the platform starts to move.
    s.Step(20);
    auto* deck = platform->GetComponent<Rigidbody2D>();
    for (int i = 1; i <= 100; ++i) {
        // The target is absolute, not a shift: 0.04 further each step, reaching 4 after 100 steps
        // of 0.02 seconds.
        deck->MovePosition({0.04f * i, 0}); // 2 units per second
        s.Step();
    }
    EXPECT_NEAR(platform->transform()->position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(deck->velocity().x, 0.0f, 1e-5f) << "a move's velocity lasts for its step only";
    auto* body = box->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body->velocity().x, 2.0f, 0.05f) << "friction brought the box up to the platform's speed";
    EXPECT_GT(box->transform()->position().x, 2.5f);
    EXPECT_NEAR(box->transform()->position().y, 0.75f, 0.03f);
}

// Requests are not added up or queued. Each call replaces the pending one, and the single step
// goes straight to (1, 2) and 45 degrees.
TEST(Physics2DBodies, LastMoveRequestOfAStepWins) {
    Scene2D s;
    GameObject* go = s.Box("mover", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic, true);
    auto* body = go->GetComponent<Rigidbody2D>();
    body->MovePosition({5, 5});
    body->MovePosition({1, 2});
    body->MoveRotation(30.0f);
    body->MoveRotation(45.0f);
    s.Step();
    EXPECT_NEAR(body->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(body->rotation(), 45.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 45.0f, 1e-2f);
}

TEST(Physics2DBodies, StepWritesPosesBackToTransforms) {
    Scene2D s;
    GameObject* go = s.Ball("ball", {0, 10}, 0.5f);
    auto* body = go->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetVelocity({1, 0});
    body->SetAngularVelocity(90.0f);
    s.Step(50);
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, 10.0f, 1e-4f);
    // The spin is damped by 0.05 per second, so its speed falls almost evenly. The mean loss over
    // one second is half the final one, 0.05 / 2 = 0.025, and the ball turns about 87.75 degrees,
    // not 90.
    EXPECT_NEAR(go->transform()->eulerAngles().z, 90.0f * (1.0f - 0.05f * 0.02f * 50 / 2), 0.5f);
    EXPECT_NEAR(body->rotation(), go->transform()->eulerAngles().z, 1e-2f);
}

// Gravity and ignored layer pairs must outlast a scene load. The order within a pair does not
// matter: it is set as (3, 4) and read as (4, 3).
TEST(Physics2DBodies, GravityDefaultsAndSurvivesSceneLoads) {
    Scene2D s;
    EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
    Physics2D::SetGravity({0, -1});
    Physics2D::IgnoreLayerCollision(3, 4);
    s.engine.LoadSceneNow("s");
    EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -1.0f));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(4, 3));
    // Created after the load, so it shows that the kept gravity reaches new bodies: one second at
    // -1 gives a velocity of -1.
    GameObject* ball = s.Ball("ball", {0, 0}, 0.5f);
    s.Step(50);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, -1.0f, 1e-3f);
}

// A body follows edits of its transform and of its parents' at the next step.
struct EditCase {
    const char* name;
    // True moves and turns the holder; false edits the body's own transform.
    bool editParent;
    RigidbodyType2D type;
};

class TransformEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(TransformEdits, BodyFollowsAtTheNextStep) {
    const EditCase& c = GetParam();
    Scene2D s;
    GameObject* holder = s.Object("holder", {0, 0});
    GameObject* go = s.Box("body", {1, 0}, {1, 1}, c.type, true);
    go->transform()->SetParent(holder->transform(), true);
    auto* body = go->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    // This step runs the body at its old place, so the next one has to carry the edit over to a
    // body that already exists.
    s.Step();
    if (c.editParent) {
        holder->transform()->SetPosition(Vector3(5, 5, 0));
        // The child sits at local (1, 0). A quarter turn makes that (0, 1), so it ends at (5, 6),
        // while the own-transform case ends at (6, 5).
        holder->transform()->SetEulerAngles(Vector3(0, 0, 90));
    } else {
        go->transform()->SetPosition(Vector3(6, 5, 0));
        go->transform()->SetEulerAngles(Vector3(0, 0, 90));
    }
    s.Step();
    EXPECT_NEAR(body->position().x, c.editParent ? 5.0f : 6.0f, 1e-4f);
    EXPECT_NEAR(body->position().y, c.editParent ? 6.0f : 5.0f, 1e-4f);
    EXPECT_NEAR(body->rotation(), 90.0f, 1e-3f);
    // The shape went along: a point beside the old place is empty, the new place is solid.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint(body->position()), go->GetComponent<BoxCollider2D>());
}

INSTANTIATE_TEST_SUITE_P(Physics2D, TransformEdits,
                         ::testing::Values(EditCase{"OwnDynamic", false, RigidbodyType2D::Dynamic},
                                           EditCase{"ParentDynamic", true, RigidbodyType2D::Dynamic},
                                           EditCase{"OwnKinematic", false, RigidbodyType2D::Kinematic},
                                           EditCase{"ParentStaticBody", true, RigidbodyType2D::Static}),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// A sleeping body is not simulated, so moving the shelf away must also wake the ball; otherwise it
// would hang in the air.
TEST(Physics2DBodies, StaticColliderFollowsItsTransformAndWakesWhatRestsOnIt) {
    Scene2D s;
    GameObject* shelf = s.Box("shelf", {0, 0}, {2, 0.5f});
    GameObject* ball = s.Ball("ball", {0, 0.75f}, 0.5f);
    // Two seconds at rest are enough for the ball to sleep. The check below matters: with a ball
    // still awake, the later fall would say nothing about waking.
    s.Step(100);
    ASSERT_FALSE(ball->GetComponent<Rigidbody2D>()->IsAwake()) << "the ball fell asleep on the shelf";
    shelf->transform()->SetPosition(Vector3(10, 0, 0));
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), shelf->GetComponent<BoxCollider2D>()) << "queries see the move at once";
    s.Step(30);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

// Without a body the collider is fixed geometry. Adding a body makes the object fall, and removing
// it leaves the object where it was.
TEST(Physics2DBodies, BodyAddedAndRemovedAtRunTimeTakesAndReleasesTheCollider) {
    Scene2D s;
    GameObject* go = s.Object("head", {0, 5});
    auto* circle = go->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    s.Step(5);
    EXPECT_EQ(go->transform()->position().y, 5.0f);
    auto* body = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle->attachedRigidbody(), body);
    s.Step(10);
    float y = go->transform()->position().y;
    // Ten steps of free fall cover about 0.2 units, from 5 to roughly 4.78.
    EXPECT_LT(y, 4.9f);
    DestroyImmediate(body);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    s.Step(10);
    // Equality is exact here: with the body gone, nothing may write to the transform.
    EXPECT_EQ(go->transform()->position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), circle);
}

TEST(Physics2DBodies, InstantiatedCopySharesNothingWithItsOriginal) {
    Scene2D s;
    GameObject* original = s.Box("crate", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic, true);
    GameObject* copy = Instantiate(original);
    copy->transform()->SetPosition(Vector3(5, 0, 0));
    auto* copyBox = copy->GetComponent<BoxCollider2D>();
    EXPECT_NE(copyBox, original->GetComponent<BoxCollider2D>());
    EXPECT_EQ(copyBox->attachedRigidbody(), copy->GetComponent<Rigidbody2D>());
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
    // Destroying the original shows that the copy has its own body and shape: the copy is still
    // found at (5, 0), and the old place is empty.
    DestroyImmediate(original);
    s.Step();
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), copyBox);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

// While the object is inactive there is no live body to take the settings, so they must be kept
// and applied on activation.
TEST(Physics2DBodies, SettingsMadeBeforeTheBodyExistsApply) {
    Scene2D s;
    GameObject* go = s.Object("pooled", {0, 0});
    go->SetActive(false);
    auto* body = go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>();
    body->SetGravityScale(0.0f);
    body->SetVelocity({2, 0});
    body->SetBodyType(RigidbodyType2D::Kinematic);
    go->SetActive(true);
    s.Step(50);
    EXPECT_NEAR(go->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_EQ(go->transform()->position().y, 0.0f);
}

// Interpolation shows a pose between the last two steps, so the transform trails the body by up to
// one step. With half a step of time left over, it stands half-way between 0.02 and 0.04.
TEST(Physics2DBodies, InterpolatedBodyShowsAnInBetweenPoseBetweenSteps) {
    Scene2D s;
    GameObject* go = s.Ball("ball", {0, 0}, 0.5f, RigidbodyType2D::Kinematic);
    auto* body = go->GetComponent<Rigidbody2D>();
    body->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    body->SetVelocity({1, 0});
    s.Step(2);            // poses at 0.02 and 0.04
    s.engine.Step(0.01f); // half way to the next step, none runs
    EXPECT_NEAR(go->transform()->position().x, 0.03f, 1e-4f);
    EXPECT_NEAR(body->position().x, 0.04f, 1e-5f) << "the body itself is at the last step";
    // The two halves add up to a full step. No time is left over, so the transform shows the older
    // of the two poses, 0.04.
    s.engine.Step(0.01f); // the next step runs
    EXPECT_NEAR(go->transform()->position().x, 0.04f, 1e-4f);
    EXPECT_NEAR(body->position().x, 0.06f, 1e-5f);
}

// Between steps the transform holds a computed pose, so a real edit must be told apart from it.
// The edit has to reach the body and must not be overwritten by the next frame's in-between pose.
TEST(Physics2DBodies, AnEditBetweenStepsWinsOverTheInBetweenPose) {
    for (auto mode : {RigidbodyInterpolation2D::Interpolate, RigidbodyInterpolation2D::Extrapolate}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Scene2D s;
        GameObject* go = s.Ball("ball", {0, 0}, 0.5f, RigidbodyType2D::Kinematic);
        auto* body = go->GetComponent<Rigidbody2D>();
        body->SetInterpolation(mode);
        body->SetVelocity({1, 0});
        s.Step(2);
        s.engine.Step(0.01f); // an in-between pose
        go->transform()->SetPosition({5, 1, 0});
        s.engine.Step(0.005f); // no step runs
        EXPECT_EQ(go->transform()->position(), Vector3(5, 1, 0));
        EXPECT_NEAR(body->position().x, 5.0f, 1e-5f) << "the edit reached the body";
        EXPECT_NEAR(body->position().y, 1.0f, 1e-5f);
        if (mode == RigidbodyInterpolation2D::Interpolate) {
            // The time adds up to 0.01 + 0.005 + 0.02 = 0.035: one step of 0.02 runs and 0.015
            // remains. Three quarters of the way from 5 to 5.02 is 5.015.
            s.engine.Step(0.02f); // one step to 5.02, three quarters of the next behind
            EXPECT_NEAR(go->transform()->position().x, 5.015f, 1e-4f) << "interpolation starts from the edit";
            EXPECT_NEAR(body->position().x, 5.02f, 1e-5f);
        }
    }
}

TEST(Physics2DBodies, ConstraintsFreezeAxes) {
    Scene2D s;
    GameObject* go = s.Box("slider", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic, true);
    auto* body = go->GetComponent<Rigidbody2D>();
    body->SetConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
    body->SetVelocity({1, 0});
    // A strong spin impulse, so the zero rotation at the end comes from the constraint and not
    // from a lack of torque.
    body->AddTorque(50.0f, ForceMode2D::Impulse);
    s.Step(50);
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_EQ(go->transform()->position().y, 0.0f) << "no fall under gravity";
    EXPECT_EQ(body->rotation(), 0.0f);
}

// An impulse changes the velocity by impulse / mass: 2 / 1 for the light ball, 2 / 4 for the heavy
// one.
TEST(Physics2DBodies, ForcesAndImpulsesFollowTheMass) {
    Scene2D s;
    Physics2D::SetGravity({0, 0});
    GameObject* light = s.Ball("light", {0, 0}, 0.5f);
    GameObject* heavy = s.Ball("heavy", {0, 5}, 0.5f);
    heavy->GetComponent<Rigidbody2D>()->SetMass(4.0f);
    light->GetComponent<Rigidbody2D>()->AddForce({2, 0}, ForceMode2D::Impulse);
    heavy->GetComponent<Rigidbody2D>()->AddForce({2, 0}, ForceMode2D::Impulse);
    s.Step();
    EXPECT_NEAR(light->GetComponent<Rigidbody2D>()->velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(heavy->GetComponent<Rigidbody2D>()->velocity().x, 0.5f, 1e-4f);
    // The default mode is a force that acts over the step: 4 / 4 * 0.02 adds 0.02 to the 0.5.
    heavy->GetComponent<Rigidbody2D>()->AddForce({4, 0}); // one step of 4 N on 4 kg
    s.Step();
    EXPECT_NEAR(heavy->GetComponent<Rigidbody2D>()->velocity().x, 0.52f, 1e-4f);
}

// Each collider type stops a falling ball on its top face.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject*)> add;
    // Height of the surface under x = 0, where the ball lands.
    float top;
};

class ColliderShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShapes, CatchAFallingBall) {
    Scene2D s;
    GameObject* ground = s.Object("ground", {0, 0});
    GetParam().add(ground);
    GameObject* ball = s.Ball("ball", {0, 3}, 0.25f);
    // 2.4 seconds cover the fall and let the ball come to rest, its centre one radius above the
    // surface.
    s.Step(120);
    EXPECT_NEAR(ball->transform()->position().y, GetParam().top + 0.25f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics2D, ColliderShapes,
    ::testing::Values(ShapeCase{"Box",
                                [](GameObject* g) {
                                    g->AddComponent<BoxCollider2D>()->SetSize({4, 1});
                                },
                                0.5f},
                      ShapeCase{"Circle", [](GameObject* g) { g->AddComponent<CircleCollider2D>()->SetRadius(1.0f); },
                                1.0f},
                      ShapeCase{"ScaledBox",
                                [](GameObject* g) {
                                    g->transform()->SetLocalScale(Vector3(2, 2, 1));
                                    // The scale applies to offset and size alike: the centre moves
                                    // up to 0.5 and a unit box becomes 2 high, so the top is at
                                    // 0.5 + 1 = 1.5.
                                    g->AddComponent<BoxCollider2D>()->SetOffset({0, 0.25f});
                                },
                                1.5f},
                      ShapeCase{"ConcavePolygon",
                                [](GameObject* g) {
                                    // A U shape: the ball lands in the notch floor at y = 0.
                                    g->AddComponent<PolygonCollider2D>()->SetPoints(
                                        {{-2, -1}, {2, -1}, {2, 1}, {1, 1}, {1, 0}, {-1, 0}, {-1, 1}, {-2, 1}});
                                },
                                0.0f},
                      ShapeCase{"Edge",
                                [](GameObject* g) {
                                    g->AddComponent<EdgeCollider2D>()->SetPoints({{-3, 0}, {3, 0}});
                                },
                                0.0f},
                      ShapeCase{"Capsule",
                                [](GameObject* g) {
                                    auto* capsule = g->AddComponent<CapsuleCollider2D>();
                                    capsule->SetDirection(CapsuleDirection2D::Horizontal);
                                    capsule->SetSize({4, 1});
                                },
                                0.5f}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(Physics2DBodies, DegeneratePolygonGetsNoShapeAndNoCrash) {
    Scene2D s;
    GameObject* go = s.Object("flat", {0, 0});
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    // Three inputs without area: points on one line, repeated points that leave only two distinct
    // ones, and an empty list.
    polygon->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    polygon->SetPoints({{0, 0}, {0, 0}, {0, 0}, {1, 1}});
    polygon->SetPoints({});
    s.Step();
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), nullptr);
    // The same collider recovers once its points make a real triangle, and the query finds it
    // without another step.
    polygon->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), polygon);
}

} // namespace
} // namespace physics2d_test
