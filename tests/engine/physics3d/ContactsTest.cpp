// Contact and trigger reports of the 3D world, one small scene per rule.
#include "Scene3D.h"

#include <gtest/gtest.h>

namespace physics3d_test {
namespace {

using Body = Scene3D::Body;

// One way for two boxes to meet: what the mover is, how it is moved, which side is a trigger and
// whether callbacks are due. The target never has a body.
struct TriggerCase {
    const char* name;
    Body moverBody;
    bool moverIsTrigger;
    // True edits the transform even when there is a body; a mover without a body is moved that way
    // in any case.
    bool moveByTransform;
    bool targetIsTrigger;
    bool expectEvents;
};

class TriggerPairs : public ::testing::TestWithParam<TriggerCase> {};

// The mover crosses the target from x -3 to 3. Two unit boxes overlap while their centres are less
// than 1 apart, so it enters near -0.9 and has left by 1.2.
TEST_P(TriggerPairs, EnterStayExitOrNothing) {
    const TriggerCase& c = GetParam();
    Scene3D s;
    GameObject* target = s.Box("target", {0, 0, 0}, {1, 1, 1}, Body::None, c.targetIsTrigger);
    GameObject* mover = s.Box("mover", {-3, 0, 0}, {1, 1, 1}, c.moverBody, c.moverIsTrigger);
    // A mover of type None has no Rigidbody to ask. For the others gravity is turned off, so a
    // dynamic one keeps its height.
    if (auto* body = mover->GetComponent<Rigidbody>())
        body->SetUseGravity(false);
    Recorder* onTarget = Scene3D::Listen(target);
    Recorder* onMover = Scene3D::Listen(mover);
    // Places the mover and runs one step, so every position on the path is seen by the physics.
    auto moveTo = [&](float x) {
        auto* body = mover->GetComponent<Rigidbody>();
        if (body && !c.moveByTransform)
            body->MovePosition({x, 0, 0});
        else
            mover->transform()->SetPosition({x, 0, 0});
        s.Step();
    };
    for (int i = 1; i <= 10; ++i)
        moveTo(-3.0f + 0.3f * i);
    // A step without movement inside the overlap, which must not end the contact.
    moveTo(0.0f);
    for (int i = 1; i <= 10; ++i)
        moveTo(0.3f * i);
    // One more step outside, to catch an exit that is reported twice.
    moveTo(3.0f);

    // With no events due, both sides must be silent; the checks below would not apply.
    if (!c.expectEvents) {
        EXPECT_TRUE(onTarget->lines.empty()) << onTarget->Last();
        EXPECT_TRUE(onMover->lines.empty()) << onMover->Last();
        return;
    }
    // Both objects must hear the same sequence, each naming the other one.
    for (Recorder* r : {onTarget, onMover}) {
        std::string other = r == onTarget ? "mover" : "target";
        EXPECT_EQ(r->Count("tenter:" + other), 1);
        EXPECT_GE(r->Count("tstay:" + other), 3);
        EXPECT_EQ(r->Count("texit:" + other), 1);
        // A failed EXPECT does not stop the test, and front() on an empty vector is undefined.
        if (!r->lines.empty()) {
            EXPECT_EQ(r->lines.front(), "tenter:" + other);
            EXPECT_EQ(r->lines.back(), "texit:" + other);
        }
        EXPECT_EQ(r->Count("enter:" + other), 0) << "a trigger never collides";
    }
    EXPECT_NEAR(mover->transform()->position().x, 3.0f, 1e-3f);
}

// The last case is the only one without a body on either side, and the only one that expects
// silence, although its target is a trigger.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPairs,
    ::testing::Values(TriggerCase{"KinematicMovePositionIntoStaticTrigger", Body::Kinematic, false, false, true, true},
                      TriggerCase{"KinematicMovedByTransformIntoStaticTrigger", Body::Kinematic, false, true, true,
                                  true},
                      TriggerCase{"DynamicIntoStaticTrigger", Body::Dynamic, false, false, true, true},
                      TriggerCase{"TwoTriggersMeet", Body::Kinematic, true, false, true, true},
                      TriggerCase{"KinematicTriggerOverStaticCollider", Body::Kinematic, true, false, false, true},
                      TriggerCase{"StaticColliderMovedByTransformGetsNothing", Body::None, false, true, true, false}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

TEST(PhysicsContacts, BallOnBoxGetsEnterThenStayEveryStepWithNormalsTowardsEachReceiver) {
    Scene3D s;
    GameObject* box = s.Box("box", {0, 0, 0}, {4, 1, 4});
    GameObject* ball = s.Ball("ball", {0, 1.5f, 0}, 0.5f);
    Recorder* onBall = Scene3D::Listen(ball);
    Recorder* onBox = Scene3D::Listen(box);
    int steps = 0;
    // Stops at the first event, so both records hold just the enter. The limit keeps a missing
    // contact from looping forever.
    while (onBall->lines.empty() && steps < 100) {
        s.Step();
        ++steps;
    }
    ASSERT_EQ(onBall->lines, std::vector<std::string>{"enter:box"});
    ASSERT_EQ(onBox->lines, std::vector<std::string>{"enter:ball"});
    // This reference points into the recorder's vector, which grows with the next contact, so it
    // is read only before the next Step.
    const Collision& enter = onBall->collisions.front();
    ASSERT_GE(enter.contactCount(), 1);
    EXPECT_NEAR(enter.GetContact(0).normal.y, 1.0f, 1e-3f) << "from the box into the ball";
    EXPECT_NEAR(enter.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_GT(enter.relativeVelocity.y, 1.0f) << "the box seen from the falling ball moves up";
    EXPECT_EQ(enter.gameObject(), box);
    EXPECT_EQ(enter.thisCollider(), ball->GetComponent<SphereCollider>());
    // The box is a bare collider, so there is no body to report.
    EXPECT_EQ(enter.rigidbody(), nullptr);
    EXPECT_NEAR(onBox->collisions.front().GetContact(0).normal.y, -1.0f, 1e-3f);

    // One enter and 20 stays make the 21 lines; a skipped or doubled stay would change the count.
    s.Step(20);
    ASSERT_EQ(onBall->lines.size(), 21u);
    for (std::size_t i = 1; i < onBall->lines.size(); ++i)
        EXPECT_EQ(onBall->lines[i], "stay:box") << i;
    // Half the box's height plus the ball's radius, 0.5 + 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);
}

// Stays lend their points from the world's buffer for the call; a copy owns
// its own, so it outlives the world (a shallow copy reads freed memory).
TEST(PhysicsContacts, ACollisionKeptFromAStayOutlivesTheWorldThatSentIt) {
    // Declared outside the block, so it is still there when the scene and its world are destroyed.
    Collision kept;
    {
        Scene3D s;
        s.Box("box", {0, 0, 0}, {4, 1, 4});
        // The ball starts exactly on the surface, so the enter comes early and the last of five
        // steps brings a stay.
        Recorder* onBall = Scene3D::Listen(s.Ball("ball", {0, 1.0f, 0}, 0.5f));
        s.Step(5);
        ASSERT_EQ(onBall->Last(), "stay:box");
        // The copy has to be made inside the block, because the recorder goes away with the scene.
        kept = onBall->collisions.back();
    }
    ASSERT_GE(kept.contactCount(), 1);
    EXPECT_NEAR(kept.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(kept.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_EQ(kept.collider(), nullptr) << "its colliders are gone";
}

TEST(PhysicsContacts, ColliderDisabledInItsEnterHandlerGetsExit) {
    Scene3D s;
    GameObject* box = s.Box("box", {0, 0, 0}, {4, 1, 4});
    GameObject* ball = s.Ball("ball", {0, 1.2f, 0}, 0.5f);
    Recorder* onBall = Scene3D::Listen(ball);
    Recorder* onBox = Scene3D::Listen(box);
    // The collider is switched off in the middle of the callback that reports it. Both sides must
    // then get one exit and no stay.
    onBall->onEvent = [](Recorder& r, const std::string& kind, Collider&) {
        if (kind == "enter")
            r.GetComponent<SphereCollider>()->SetEnabled(false);
    };
    s.Step(60);
    EXPECT_EQ(onBall->lines, (std::vector<std::string>{"enter:box", "exit:box"}));
    EXPECT_EQ(onBox->lines, (std::vector<std::string>{"enter:ball", "exit:ball"}));
    // With its collider off, nothing holds the ball up and it falls through the box.
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

TEST(PhysicsContacts, ReceiverDeactivatedEarlierInTheBatchGetsNothing) {
    Scene3D s;
    GameObject* box = s.Box("box", {0, 0, 0}, {4, 1, 4});
    GameObject* ball = s.Ball("ball", {0, 1.2f, 0}, 0.5f);
    Recorder* onBall = Scene3D::Listen(ball);
    Recorder* onBox = Scene3D::Listen(box);
    // The box hears of the contact first and switches the ball off, so the ball's own enter, still
    // waiting in the same batch, must be dropped. The box still gets its exit.
    onBox->onEvent = [ball](Recorder&, const std::string& kind, Collider&) {
        if (kind == "enter")
            ball->SetActive(false);
    };
    s.Step(30);
    EXPECT_TRUE(onBall->lines.empty()) << onBall->Last();
    EXPECT_EQ(onBox->lines, (std::vector<std::string>{"enter:ball", "exit:ball"}));
}

TEST(PhysicsContacts, DestroyingObjectsInsideHandlersIsSafe) {
    Scene3D s;
    GameObject* box = s.Box("box", {0, 0, 0}, {6, 1, 6});
    // The balls are 1 apart with a radius of 0.4, so they touch the box but not each other.
    for (int i = 0; i < 4; ++i)
        s.Ball("ball" + std::to_string(i), {-1.5f + i, 1.2f, 0}, 0.4f);
    Recorder* onBox = Scene3D::Listen(box);
    int n = 0;
    onBox->onEvent = [&n](Recorder&, const std::string& kind, Collider& other) {
        // The exits that follow the destruction arrive here too and must not be counted or destroy
        // anything again.
        if (kind != "enter")
            return;
        // Alternates between the two ways of destroying: the first and third ball go through
        // Destroy, the second and fourth at once.
        if (n++ % 2)
            DestroyImmediate(other.gameObject());
        else
            Destroy(other.gameObject());
    };
    s.Step(30);
    EXPECT_EQ(n, 4);
    // The box has no body, so zero means that the bodies of all four balls are gone.
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), 0u);
}

TEST(PhysicsContacts, LayerMatrixChangeStopsRunningContacts) {
    Scene3D s;
    GameObject* box = s.Box("box", {0, 0, 0}, {4, 1, 4});
    GameObject* ball = s.Ball("ball", {0, 1.2f, 0}, 0.5f);
    box->SetLayer(9);
    ball->SetLayer(8);
    Recorder* onBall = Scene3D::Listen(ball);
    s.Step(30);
    ASSERT_EQ(onBall->Count("enter:box"), 1);
    // Set while the ball is resting on the box, so a contact that already exists has to end, not
    // just new ones be prevented.
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the setting holds for the pair in either order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    s.Step(40);
    EXPECT_EQ(onBall->Count("exit:box"), 1);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

TEST(PhysicsContacts, ObjectLayerChangeStopsRunningContacts) {
    Scene3D s;
    GameObject* box = s.Box("box", {0, 0, 0}, {4, 1, 4});
    GameObject* ball = s.Ball("ball", {0, 1.2f, 0}, 0.5f);
    // Has no effect yet, because neither object is on layer 10; the ball lands normally first.
    Physics::IgnoreLayerCollision(10, 0);
    Recorder* onBall = Scene3D::Listen(ball);
    s.Step(30);
    ASSERT_EQ(onBall->Count("enter:box"), 1);
    // Here the matrix stays as it is and the object moves into an ignored layer, which must end
    // the contact just the same.
    ball->SetLayer(10);
    s.Step(40);
    EXPECT_EQ(onBall->Count("exit:box"), 1);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
    (void)box;
}

TEST(PhysicsContacts, TriggerOnAChildOfABodyFollowsItAndNeverPushes) {
    Scene3D s;
    // The zone spans x 2.5 to 3.5.
    GameObject* zone = s.Box("zone", {3, 0, 0}, {1, 1, 1}, Body::None, true);
    GameObject* car;
    GameObject* sensor;
    {
        BuildScope scope;
        car = s.Object("car", {0, 0, 0});
        car->AddComponent<BoxCollider>();
        auto* body = car->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        sensor = s.Object("sensor", {0, 0, 0}, car->transform());
        // At the start the sensor reaches x 1.75, well short of the zone, so the first step must
        // report nothing.
        sensor->transform()->SetLocalPosition({1.5f, 0, 0});
        auto* box = sensor->AddComponent<BoxCollider>();
        box->SetSize({0.5f, 0.5f, 0.5f});
        box->SetIsTrigger(true);
    }
    Recorder* onCar = Scene3D::Listen(car);
    Recorder* onSensor = Scene3D::Listen(sensor);
    s.Step();
    EXPECT_EQ(sensor->GetComponent<BoxCollider>()->attachedRigidbody(), car->GetComponent<Rigidbody>());
    EXPECT_TRUE(onSensor->lines.empty());
    auto* body = car->GetComponent<Rigidbody>();
    for (int i = 1; i <= 10; ++i) {
        // Ends at x 1.0, where the car's own box reaches only 1.5 and cannot be what entered the
        // zone.
        body->MovePosition({0.1f * i, 0, 0});
        s.Step();
    }
    // The sensor's edge reaches 1.0 + 1.5 + 0.25 = 2.75 > 2.5: inside the zone; the car's own box is not.
    EXPECT_EQ(onSensor->Count("tenter:zone"), 1);
    EXPECT_EQ(onCar->Count("tenter:zone"), 1) << "the body's object hears its child's trigger";
    // The sensor is still at its local offset, 1.0 + 1.5, so the overlap has pushed neither it nor
    // the car back.
    EXPECT_NEAR(sensor->transform()->position().x, 2.5f, 1e-4f);
    (void)zone;
}

// A resting pair is not tested again while nothing moved; it still gets its
// stays, and leaves once it moves or a shape changes under it. A trigger made
// or resized around a sleeping body finds it.
TEST(PhysicsContacts, ASleepingPairInATriggerStaysUntilItMovesOrTheShapeChanges) {
    Scene3D s;
    GameObject* zone = s.Box("zone", {0, 0, 0}, {2, 2, 2}, Body::None, true);
    GameObject* ball = s.Ball("ball", {0.5f, 0, 0}, 0.3f);
    Recorder* onZone = Scene3D::Listen(zone);
    auto* body = ball->GetComponent<Rigidbody>();
    // Without this the ball would fall out of the zone instead of resting in it.
    body->SetUseGravity(false);
    s.Step();
    ASSERT_EQ(onZone->Last(), "tenter:ball");
    // Put to sleep by hand after the enter, so the three stays that follow come from a body that
    // is truly at rest.
    body->Sleep();
    s.Step(3);
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_EQ(onZone->Count("tstay:ball"), 3);

    // The zone ends at x 1 and the ball now begins at 2.7, so the pair must be tested again
    // despite the sleep.
    ball->transform()->SetPosition({3, 0, 0});
    s.Step();
    EXPECT_EQ(onZone->Last(), "texit:ball") << "moved out while asleep";

    ball->transform()->SetPosition({0.5f, 0, 0});
    s.Step();
    ASSERT_EQ(onZone->Last(), "tenter:ball");
    body->Sleep();
    s.Step(2);
    ASSERT_TRUE(body->IsSleeping());
    auto* box = zone->GetComponent<BoxCollider>();
    // Changes the trigger's shape while the body sleeps. The pair must carry on with stays,
    // without an exit and a new enter.
    box->SetSize({2.5f, 2.5f, 2.5f});
    s.Step(2);
    EXPECT_EQ(onZone->Last(), "tstay:ball") << "the zone grew around the sleeping ball";
    // The single exit is the one from the move above.
    EXPECT_EQ(onZone->Count("texit:ball"), 1);
    // The zone now ends at x 0.1, while the ball begins at 0.2.
    box->SetSize({0.2f, 0.2f, 0.2f});
    s.Step();
    EXPECT_EQ(onZone->Last(), "texit:ball") << "the zone shrank away from the sleeping ball";

    GameObject* late = s.Box("late", {0.5f, 0, 0}, {1, 1, 1}, Body::None, true);
    Recorder* onLate = Scene3D::Listen(late);
    s.Step();
    EXPECT_EQ(onLate->Last(), "tenter:ball") << "a new trigger around the sleeping ball";
    // Finding the ball for the new trigger must not wake it.
    EXPECT_TRUE(body->IsSleeping());
}

// A trigger that follows a body that went to sleep keeps its stays with what
// rests in it, and leaves when the body is moved away.
TEST(PhysicsContacts, ATriggerOnASleepingBodyKeepsItsStaysUntilTheBodyMoves) {
    Scene3D s;
    s.Box("crate", {0, 0, 0}, {1, 1, 1});
    // The trigger sits on a dynamic body here and the resting crate is the solid side, the reverse
    // of a fixed zone with a ball in it. It spans y -0.05 to 0.45, inside the crate.
    GameObject* carrier = s.Box("carrier", {0, 0.2f, 0}, {0.5f, 0.5f, 0.5f}, Body::Dynamic, true);
    Recorder* onCarrier = Scene3D::Listen(carrier);
    auto* body = carrier->GetComponent<Rigidbody>();
    // The trigger is not held up by the crate, so gravity would pull it through.
    body->SetUseGravity(false);
    s.Step();
    ASSERT_EQ(onCarrier->Last(), "tenter:crate");
    body->Sleep();
    s.Step(3);
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_EQ(onCarrier->Last(), "tstay:crate");
    // Five units away from the crate, so the sleeping pair must be tested again and end with an
    // exit.
    carrier->transform()->SetPosition({5, 0.2f, 0});
    s.Step();
    EXPECT_EQ(onCarrier->Last(), "texit:crate");
}

} // namespace
} // namespace physics3d_test
