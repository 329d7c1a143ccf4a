// Contact and trigger reports of the 2D world, one small scene per rule.
#include "Scene2D.h"

#include "engine/core/LayerMask.h"

#include <gtest/gtest.h>

namespace physics2d_test {
namespace {

// Which pairs report trigger events: one collider a trigger and at least one
// of the two on a body that moves (dynamic or kinematic), however it moves.
struct TriggerCase {
    const char* name;
    // When false, the mover is a bare collider without a Rigidbody2D, and moverType then only
    // fills the argument.
    bool moverHasBody;
    RigidbodyType2D moverType;
    bool moverIsTrigger;
    // Chooses SetPosition on the transform over MovePosition for a mover with a body. A mover
    // without one goes by its transform whatever this says.
    bool moveByTransform;
    bool targetIsTrigger;
    bool expectEvents;
};

class TriggerPairs : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerPairs, EnterStayExitOrNothing) {
    const TriggerCase& c = GetParam();
    Scene2D s;
    GameObject* target = s.Box("target", {0, 0}, {1, 1}, RigidbodyType2D::Static, false, c.targetIsTrigger);
    GameObject* mover = s.Box("mover", {-3, 0}, {1, 1}, c.moverType, c.moverHasBody, c.moverIsTrigger);
    // Without this the dynamic mover would fall away from y = 0 between moves and could miss the
    // target.
    if (mover->GetComponent<Rigidbody2D>())
        mover->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Recorder* onTarget = Scene2D::Listen(target);
    Recorder* onMover = Scene2D::Listen(mover);
    // Each call sets one position and runs exactly one step, so the number of calls bounds the
    // number of stays.
    auto moveTo = [&](float x) {
        auto* body = mover->GetComponent<Rigidbody2D>();
        if (body && !c.moveByTransform)
            body->MovePosition({x, 0});
        else
            mover->transform()->SetPosition(Vector3(x, 0, 0));
        s.Step();
    };
    for (int i = 1; i <= 10; ++i)
        moveTo(-3.0f + 0.3f * i); // ends at x = 0, inside
    // Repeats the position reached by the loop, so one step passes in which the mover is sent
    // nowhere new while inside.
    moveTo(0.0f);
    for (int i = 1; i <= 10; ++i)
        moveTo(0.3f * i); // out again at x = 3

    // The silent cases must be silent on both sides, and the return keeps them away from the event
    // counts below.
    if (!c.expectEvents) {
        EXPECT_TRUE(onTarget->lines.empty()) << onTarget->Last();
        EXPECT_TRUE(onMover->lines.empty()) << onMover->Last();
        return;
    }
    // Both objects must hear the same sequence, each naming the other one.
    for (Recorder* r : {onTarget, onMover}) {
        std::string other = r == onTarget ? "mover" : "target";
        EXPECT_EQ(r->Count("tenter:" + other), 1);
        // A lower bound, not an exact count, so the test does not hang on the step in which the
        // overlap is first or last seen.
        EXPECT_GE(r->Count("tstay:" + other), 3);
        EXPECT_EQ(r->Count("texit:" + other), 1);
        EXPECT_EQ(r->lines.front(), "tenter:" + other);
        EXPECT_EQ(r->lines.back(), "texit:" + other);
        // Count has to match whole lines for this to hold, because "tenter:" contains "enter:".
        EXPECT_EQ(r->Count("enter:" + other), 0) << "a trigger never collides";
    }
    // The moved body really arrived where it was sent.
    EXPECT_NEAR(mover->transform()->position().x, 3.0f, 1e-3f);
}

// The name of each case becomes part of the test name, so names must be unique and made of
// letters, digits or underscores. The last two cases have a trigger as target and still expect
// nothing: a moved collider without a body and a moved static body both count as not moving.
INSTANTIATE_TEST_SUITE_P(
    Physics2D, TriggerPairs,
    ::testing::Values(TriggerCase{"KinematicMovePositionIntoStaticTrigger", true, RigidbodyType2D::Kinematic, false,
                                  false, true, true},
                      TriggerCase{"KinematicMovedByTransformIntoStaticTrigger", true, RigidbodyType2D::Kinematic, false,
                                  true, true, true},
                      TriggerCase{"DynamicIntoStaticTrigger", true, RigidbodyType2D::Dynamic, false, false, true, true},
                      TriggerCase{"TwoTriggersMeet", true, RigidbodyType2D::Kinematic, true, false, true, true},
                      TriggerCase{"KinematicTriggerOverStaticCollider", true, RigidbodyType2D::Kinematic, true, false,
                                  false, true},
                      TriggerCase{"StaticColliderMovedByTransformGetsNothing", false, RigidbodyType2D::Static, false,
                                  true, true, false},
                      TriggerCase{"StaticBodyGetsNothing", true, RigidbodyType2D::Static, false, true, true, false}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

// Follows one landing from both sides: first the single enter with its contact data, then 20 steps
// of rest. The box top is at 0.5 and the ball's lowest point starts at 1.0, so the ball has
// gathered speed when they meet.
TEST(Physics2DContacts, BallOnBoxGetsEnterThenStayEveryStepWithNormalsTowardsEachReceiver) {
    Scene2D s;
    GameObject* box = s.Box("box", {0, 0}, {4, 1});
    GameObject* ball = s.Ball("ball", {0, 1.5f}, 0.5f);
    Recorder* onBall = Scene2D::Listen(ball);
    Recorder* onBox = Scene2D::Listen(box);
    int steps = 0;
    // Stops at the first event, so the enter can be examined before any stay exists. The limit of
    // 100 keeps a missing contact from looping for ever; the assertion below then fails.
    while (onBall->lines.empty() && steps < 100) {
        s.Step();
        ++steps;
    }
    // Comparing the whole list also shows that the step that sends the enter sends no stay.
    ASSERT_EQ(onBall->lines, std::vector<std::string>{"enter:box"});
    ASSERT_EQ(onBox->lines, std::vector<std::string>{"enter:ball"});
    // This reference is read only before the next Step, because the recorder then stores more
    // collisions and may move the ones it holds.
    const Collision2D& enter = onBall->collisions.front();
    // Asserted, not expected, since GetContact(0) below needs at least one point.
    ASSERT_GE(enter.contactCount(), 1);
    EXPECT_NEAR(enter.GetContact(0).normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(enter.GetContact(0).normal.y, 1.0f, 1e-4f) << "from the box into the ball";
    EXPECT_NEAR(enter.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_GT(enter.relativeVelocity.y, 1.0f) << "the box seen from the falling ball moves up";
    // The plain accessors name the object that was hit, while those starting with "other" name the
    // receiver's own parts. For the ball, gameObject() is the box and otherCollider() is the
    // ball's circle.
    EXPECT_EQ(enter.gameObject(), box);
    EXPECT_EQ(enter.otherCollider(), ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(enter.otherRigidbody(), ball->GetComponent<Rigidbody2D>());
    EXPECT_EQ(enter.rigidbody(), nullptr) << "the box has no body";
    EXPECT_NEAR(onBox->collisions.front().GetContact(0).normal.y, -1.0f, 1e-4f) << "from the ball into the box";

    s.Step(20);
    // One enter plus one stay for each of the 20 steps gives 21 lines, so the loop starts at index
    // 1.
    ASSERT_EQ(onBall->lines.size(), 21u);
    for (std::size_t i = 1; i < onBall->lines.size(); ++i)
        EXPECT_EQ(onBall->lines[i], "stay:box") << i;
    const Collision2D& stay = onBall->collisions.back();
    ASSERT_GE(stay.contactCount(), 1);
    EXPECT_NEAR(stay.GetContact(0).normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f) << "the ball rests on the box";
    EXPECT_EQ(onBox->Count("stay:ball"), 20);
}

// Stays lend their points from the world's buffer for the call; a copy owns
// its own, so it outlives the world (a shallow copy reads freed memory).
TEST(Physics2DContacts, ACollisionKeptFromAStayOutlivesTheWorldThatSentIt) {
    // Declared outside the inner block so that it is still there once the scene and its world are
    // destroyed.
    Collision2D kept;
    {
        Scene2D s;
        s.Box("box", {0, 0}, {4, 1});
        // With radius 0.5 and its centre at 1.0, the ball starts exactly on the box top at 0.5, so
        // five steps are enough to get from the enter to stays.
        Recorder* onBall = Scene2D::Listen(s.Ball("ball", {0, 1.0f}, 0.5f));
        s.Step(5);
        ASSERT_EQ(onBall->Last(), "stay:box");
        // The copy has to be made while the world is alive, because this assignment is what gives
        // kept its own points.
        kept = onBall->collisions.back();
    }
    ASSERT_GE(kept.contactCount(), 1);
    EXPECT_NEAR(kept.GetContact(0).normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(kept.GetContact(0).point.y, 0.5f, 0.05f);
    // The points survive in the copy but the colliders do not: asking for one gives null, not a
    // stale pointer.
    EXPECT_EQ(kept.collider(), nullptr) << "its colliders are gone";
}

// The receivers of one object's run of events are found once; a script added
// by a handler on the way still hears the rest of the batch, also when the
// handler removes another component first (the count stays the same).
TEST(Physics2DContacts, AScriptAddedByAStayHandlerHearsTheRestOfTheBatch) {
    // Has no behaviour of its own; it is only a component that can be removed.
    struct Filler : Behaviour {};
    for (bool swap : {false, true}) {
        Scene2D s;
        GameObject* zone = s.Box("zone", {0, 0}, {4, 4}, RigidbodyType2D::Static, false, true);
        // Two visitors inside the zone give it two stays in one step, so one is still to come when
        // the handler runs for the first.
        s.Ball("a", {-1, 0}, 0.3f, RigidbodyType2D::Kinematic);
        s.Ball("b", {1, 0}, 0.3f, RigidbodyType2D::Kinematic);
        Filler* filler = zone->AddComponent<Filler>();
        Recorder* onZone = Scene2D::Listen(zone);
        Recorder* late = nullptr;
        // Acts on the first stay only: once late is set, further events return early and no second
        // recorder is added.
        onZone->onEvent = [&](Recorder&, const std::string& kind, Collider2D&) {
            if (kind != "tstay" || late)
                return;
            // Removing one component and adding another leaves the number of components as it was,
            // so a check that compares only counts would miss the new script.
            if (swap)
                DestroyImmediate(filler);
            late = zone->AddComponent<Recorder>();
        };
        // The first step brings the two enters and the second the two stays. The first stay adds
        // late, which leaves exactly one for it to hear.
        s.Step(2);
        ASSERT_EQ(onZone->Count("tstay:a") + onZone->Count("tstay:b"), 2) << swap;
        ASSERT_NE(late, nullptr);
        EXPECT_EQ(late->lines.size(), 1u) << "the second stay of the batch; swap " << swap;
    }
}

// A recorder added long after the landing still gets an enter first, although the contact itself
// is not new. Three steps then give one enter and two stays, so a script can rely on seeing the
// start before any stay.
TEST(Physics2DContacts, ScriptAddedDuringAContactHearsItBeginThenStay) {
    Scene2D s;
    s.Box("box", {0, 0}, {4, 1});
    GameObject* ball = s.Ball("ball", {0, 1.2f}, 0.5f);
    s.Step(30);
    Recorder* late = Scene2D::Listen(ball);
    s.Step(3);
    EXPECT_EQ(late->lines, (std::vector<std::string>{"enter:box", "stay:box", "stay:box"}));
}

TEST(Physics2DContacts, TurningASolidIntoATriggerSwapsCollisionForTrigger) {
    Scene2D s;
    GameObject* box = s.Box("box", {0, 0}, {4, 1});
    GameObject* ball = s.Ball("ball", {0, 1.2f}, 0.5f);
    Recorder* onBall = Scene2D::Listen(ball);
    s.Step(30);
    ASSERT_EQ(onBall->Count("enter:box"), 1);
    // The exit is delivered inside this call, before any step runs, which is why the next check
    // can come straight after it.
    box->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    EXPECT_EQ(onBall->Last(), "exit:box") << "the collision ends at once";
    // The pair still touches, so the next step reports it afresh as a trigger overlap.
    s.Step();
    EXPECT_EQ(onBall->Last(), "tenter:box");
    // The ball is clear of the box once its centre is below -0.5 - 0.5 = -1.0, the bound checked
    // below.
    s.Step(40);
    EXPECT_EQ(onBall->Last(), "texit:box");
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "it fell through the trigger";
}

// The car has a body but no collider of its own, so the wheel's circle is the only thing that can
// touch the floor. Both objects must hear that contact once.
TEST(Physics2DContacts, CollisionsAreReportedToTheBodyObjectOfAChildCollider) {
    Scene2D s;
    s.Box("floor", {0, 0}, {4, 1});
    GameObject* car;
    GameObject* wheel;
    {
        BuildScope scope;
        car = s.Object("car", {0, 2});
        car->AddComponent<Rigidbody2D>();
        wheel = s.Object("wheel", {0, 0}, car->transform());
        // The wheel's lowest point is 0.5 + 0.25 = 0.75 below the car. On a floor whose top is at
        // 0.5 the car therefore rests at y = 1.25.
        wheel->transform()->SetLocalPosition(Vector3(0, -0.5f, 0));
        wheel->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    }
    Recorder* onCar = Scene2D::Listen(car);
    Recorder* onWheel = Scene2D::Listen(wheel);
    s.Step(60);
    EXPECT_EQ(onCar->Count("enter:floor"), 1);
    EXPECT_EQ(onWheel->Count("enter:floor"), 1);
    EXPECT_EQ(wheel->GetComponent<CircleCollider2D>()->attachedRigidbody(), car->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(car->transform()->position().y, 1.25f, 0.03f) << "the child's circle carries the body";
}

// A collider disabled, deactivated or destroyed from a handler: the world stays
// sound, running contacts end with exits, receivers that are gone get nothing.
TEST(Physics2DContacts, ColliderDisabledInItsEnterHandlerGetsExit) {
    Scene2D s;
    GameObject* box = s.Box("box", {0, 0}, {4, 1});
    GameObject* ball = s.Ball("ball", {0, 1.2f}, 0.5f);
    Recorder* onBall = Scene2D::Listen(ball);
    Recorder* onBox = Scene2D::Listen(box);
    // Switches off the receiver's own collider while its enter is still being delivered.
    onBall->onEvent = [](Recorder& r, const std::string& kind, Collider2D&) {
        if (kind == "enter")
            r.GetComponent<CircleCollider2D>()->SetEnabled(false);
    };
    s.Step(60);
    // The exit still reaches the object whose collider is off, since the object itself stays
    // active, and no stay comes between the two.
    EXPECT_EQ(onBall->lines, (std::vector<std::string>{"enter:box", "exit:box"}));
    EXPECT_EQ(onBox->lines, (std::vector<std::string>{"enter:ball", "exit:ball"}));
    EXPECT_LT(ball->transform()->position().y, 0.0f) << "without its collider the ball falls through";
}

// The box's handler deactivates the ball before the ball's own enter is delivered. That pending
// enter must be dropped, while the box, still active, gets its exit.
TEST(Physics2DContacts, ReceiverDeactivatedEarlierInTheBatchGetsNothing) {
    Scene2D s;
    GameObject* box = s.Box("box", {0, 0}, {4, 1}); // created first: its side is delivered first
    GameObject* ball = s.Ball("ball", {0, 1.2f}, 0.5f);
    Recorder* onBall = Scene2D::Listen(ball);
    Recorder* onBox = Scene2D::Listen(box);
    onBox->onEvent = [ball](Recorder&, const std::string& kind, Collider2D&) {
        if (kind == "enter")
            ball->SetActive(false);
    };
    s.Step(30);
    EXPECT_TRUE(onBall->lines.empty()) << onBall->Last();
    EXPECT_EQ(onBox->lines, (std::vector<std::string>{"enter:ball", "exit:ball"}));
}

// Destroy only requests the removal, so the ball still exists when the handler returns. The box
// must hear exactly one exit for it.
TEST(Physics2DContacts, DestroyingTheOtherObjectInAHandlerEndsTheContact) {
    Scene2D s;
    GameObject* box = s.Box("box", {0, 0}, {4, 1});
    GameObject* ball = s.Ball("ball", {0, 1.2f}, 0.5f);
    Recorder* onBall = Scene2D::Listen(ball);
    Recorder* onBox = Scene2D::Listen(box);
    onBox->onEvent = [](Recorder&, const std::string& kind, Collider2D& other) {
        if (kind == "enter")
            Destroy(other.gameObject());
    };
    // The raw pointers to the ball and its recorder must not be read after the steps. This
    // reference can be, as it tests false once the object is gone.
    Ref<GameObject> ballRef(ball);
    s.Step(10);
    EXPECT_FALSE(ballRef);
    EXPECT_EQ(onBox->lines, (std::vector<std::string>{"enter:ball", "exit:ball"}));
    (void)onBall; // freed with its object; it heard nothing after the destroy request
}

TEST(Physics2DContacts, DestroyImmediateInsideAHandlerIsSafe) {
    Scene2D s;
    GameObject* box = s.Box("box", {0, 0}, {4, 1});
    // Centres at x = -1, 0 and 1 with radius 0.4 leave gaps of 0.2, so the balls never touch each
    // other. Equal heights bring them down together, so one is destroyed while the enters of
    // others may still be waiting.
    for (int i = 0; i < 3; ++i)
        s.Ball("ball" + std::to_string(i), {-1.0f + i, 1.2f}, 0.4f);
    Recorder* onBox = Scene2D::Listen(box);
    onBox->onEvent = [](Recorder&, const std::string& kind, Collider2D& other) {
        if (kind == "enter")
            DestroyImmediate(other.gameObject());
    };
    s.Step(20);
    // Each ball must report its enter exactly as if the others had not been destroyed during
    // delivery.
    EXPECT_EQ(onBox->Count("enter:ball0") + onBox->Count("enter:ball1") + onBox->Count("enter:ball2"), 3);
    // The box has no body, so zero means that the bodies of all three balls are gone.
    EXPECT_EQ(Physics2DWorld::Get().BodyCount(), 0u);
}

// Adds a collider and a body to the world while it is delivering events, then checks that the
// newcomer falls, lands and is reported like any other.
TEST(Physics2DContacts, SpawningABodyInsideAHandlerWorks) {
    Scene2D s;
    GameObject* box = s.Box("box", {0, 0}, {4, 1});
    s.Ball("ball", {0, 1.2f}, 0.5f);
    Recorder* onBox = Scene2D::Listen(box);
    GameObject* spawned = nullptr;
    onBox->onEvent = [&](Recorder&, const std::string& kind, Collider2D&) {
        // The check on spawned matters because the new ball's own landing calls this handler
        // again. At x = 1.5 it falls beside the first ball, which reaches only to 0.5, and still
        // over the box, which ends at 2.
        if (kind == "enter" && !spawned)
            spawned = s.Ball("spawned", {1.5f, 3.0f}, 0.3f);
    };
    s.Step(60);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(onBox->Count("enter:spawned"), 1);
    // Box top 0.5 plus radius 0.3 gives the resting height of 0.8.
    EXPECT_NEAR(spawned->transform()->position().y, 0.8f, 0.03f);
}

struct LayerCase {
    const char* name;
    bool byMatrix; // otherwise by moving the ball to an ignored layer
};

class LayerChanges : public ::testing::TestWithParam<LayerCase> {};

// Lets the ball settle on the box, then makes the two layers ignore each other in one of two ways.
// Either way the contact must end with one exit and the resting ball must start to fall again.
TEST_P(LayerChanges, StopRunningContacts) {
    Scene2D s;
    GameObject* box = s.Box("box", {0, 0}, {4, 1});
    GameObject* ball = s.Ball("ball", {0, 1.2f}, 0.5f);
    box->SetLayer(9);
    ball->SetLayer(8);
    Recorder* onBall = Scene2D::Listen(ball);
    s.Step(30);
    ASSERT_EQ(onBall->Count("enter:box"), 1);
    // A resting ball lies near 1.0, so this shows that the layers did collide before the change.
    ASSERT_GT(ball->transform()->position().y, 0.9f);
    if (GetParam().byMatrix) {
        // Set as (8, 9) and read back as (9, 8), because the order of the layers must not matter.
        Physics2D::IgnoreLayerCollision(8, 9);
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    } else {
        // The rule for layers 10 and 9 is set while the ball is still on layer 8, so it does not
        // affect the contact yet. Only the SetLayer call that follows can end it.
        Physics2D::IgnoreLayerCollision(10, 9);
        ball->SetLayer(10);
    }
    s.Step(30);
    EXPECT_EQ(onBall->Count("exit:box"), 1);
    EXPECT_LT(ball->transform()->position().y, 0.0f) << "the sleeping ball woke and fell through";
    // Drops the earlier events so that the last check covers only the steps after the separation.
    onBall->lines.clear();
    s.Step(5);
    EXPECT_TRUE(onBall->lines.empty()) << onBall->Last();
}

INSTANTIATE_TEST_SUITE_P(Physics2D, LayerChanges,
                         ::testing::Values(LayerCase{"MatrixChange", true}, LayerCase{"ObjectLayerChange", false}),
                         [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

TEST(Physics2DContacts, IgnoredLayersNeverMeetTriggersEither) {
    Scene2D s;
    // No object here is given a layer, so the pair of layer 0 with itself covers both the zone and
    // the ball.
    Physics2D::IgnoreLayerCollision(0, 0);
    GameObject* zone = s.Box("zone", {0, 0}, {2, 2}, RigidbodyType2D::Static, false, true);
    s.Ball("ball", {0, 0}, 0.5f, RigidbodyType2D::Kinematic);
    Recorder* onZone = Scene2D::Listen(zone);
    s.Step(3);
    EXPECT_TRUE(onZone->lines.empty());
    // Passing false lets the layers meet again. The ball has been inside all along, so the enter
    // must come without anything moving.
    Physics2D::IgnoreLayerCollision(0, 0, false);
    s.Step();
    EXPECT_EQ(onZone->Last(), "tenter:ball");
}

// The ball spans 0.5 to 1.1 and so lies across the zone's edge at 1.0. Rescaling the zone must not
// end the overlap and start it again, which would show up as an exit and a second enter.
TEST(Physics2DContacts, GrowingATriggerKeepsItsOverlapRunning) {
    Scene2D s;
    GameObject* zone = s.Box("zone", {0, 0}, {2, 2}, RigidbodyType2D::Static, false, true);
    s.Ball("ball", {0.8f, 0}, 0.3f, RigidbodyType2D::Kinematic);
    Recorder* onZone = Scene2D::Listen(zone);
    s.Step();
    ASSERT_EQ(onZone->lines, std::vector<std::string>{"tenter:ball"});
    for (int i = 0; i < 5; ++i) {
        Vector3 scale = zone->transform()->localScale();
        // Five rounds of 1.1 multiply the size by about 1.61, taking the zone's half width from 1
        // to about 1.61.
        zone->transform()->SetLocalScale(scale * 1.1f);
        s.Step();
    }
    EXPECT_EQ(onZone->Count("tenter:ball"), 1);
    EXPECT_EQ(onZone->Count("texit:ball"), 0);
    EXPECT_EQ(onZone->Count("tstay:ball"), 5);
    // The bigger shape is the one the world uses.
    EXPECT_NE(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
}

TEST(Physics2DContacts, DisablingTheBodySimulationEndsContacts) {
    Scene2D s;
    GameObject* box = s.Box("box", {0, 0}, {4, 1});
    GameObject* ball = s.Ball("ball", {0, 1.2f}, 0.5f);
    Recorder* onBox = Scene2D::Listen(box);
    s.Step(20);
    ASSERT_EQ(onBox->Count("enter:ball"), 1);
    // As with a change to a trigger, the exit arrives during the call and not in the next step.
    ball->GetComponent<Rigidbody2D>()->SetSimulated(false);
    EXPECT_EQ(onBox->Last(), "exit:ball");
    float y = ball->transform()->position().y;
    s.Step(10);
    // Compared exactly, since a body that is not simulated must not be moved even slightly.
    EXPECT_EQ(ball->transform()->position().y, y) << "a body out of the simulation stays put";
    // The ball's centre was near this point and the box ends at 0.5, so a hit would mean that
    // queries still see the ball.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.0f}), nullptr);
}

} // namespace
} // namespace physics2d_test

namespace physics2d_test {
namespace {

// Scene loads and the engine's own teardown end contacts without callbacks:
// no script runs on an object of a scene being taken down.
int teardownCalls = 0;

// Counts in a global because the listeners are destroyed with their objects, and the total has to
// be read after that.
class CountingListener : public Behaviour {
public:
    void OnTriggerExit2D(Collider2D&) override { ++teardownCalls; }
    void OnCollisionExit2D(const Collision2D&) override { ++teardownCalls; }
};

TEST(Physics2DContacts, SceneLoadAndTeardownEndContactsSilently) {
    // Reset here so that a repeated run in the same process starts from zero.
    teardownCalls = 0;
    {
        Scene2D s;
        s.engine.RegisterScene("next", [] {});
        GameObject* zone = s.Box("zone", {0, 0}, {3, 3}, RigidbodyType2D::Static, false, true);
        // The zone outlives the load while its visitor does not, so an exit would have a live
        // receiver. It must stay silent all the same.
        DontDestroyOnLoad(zone);
        zone->AddComponent<CountingListener>();
        s.Ball("visitor", {0, 0}, 0.5f, RigidbodyType2D::Kinematic)->AddComponent<CountingListener>();
        s.Box("floor", {5, 0}, {4, 1})->AddComponent<CountingListener>();
        s.Ball("ball", {5, 1.2f}, 0.5f)->AddComponent<CountingListener>();
        // Long enough for the ball to land, so a trigger overlap and a collision are both running
        // when the scene is replaced.
        s.Step(20);
        s.engine.LoadSceneNow("next");
        EXPECT_EQ(teardownCalls, 0);
        s.Step(2);
        EXPECT_EQ(Physics2DWorld::Get().ColliderCount(), 1u) << "only the kept zone is left";
        // Gives the kept zone a new overlap, so that the teardown at the end of the block also has
        // a running contact to end.
        s.Ball("second", {0, 0}, 0.5f, RigidbodyType2D::Kinematic)->AddComponent<CountingListener>();
        s.Step(2);
    }
    EXPECT_EQ(teardownCalls, 0);
}

} // namespace
} // namespace physics2d_test

namespace physics2d_test {
namespace {

// A sleeping pair is not tested again while nothing moved; it still gets its
// stays, and leaves once it moves or a shape changes under it.
TEST(Physics2DContacts, ASleepingPairInATriggerStaysUntilItMovesOrTheShapeChanges) {
    Scene2D s;
    GameObject* zone = s.Box("zone", {0, 0}, {2, 2}, RigidbodyType2D::Static, false, true);
    GameObject* ball = s.Ball("ball", {0.5f, 0}, 0.3f, RigidbodyType2D::Kinematic);
    Recorder* onZone = Scene2D::Listen(zone);
    auto* body = ball->GetComponent<Rigidbody2D>();
    s.Step();
    ASSERT_EQ(onZone->Last(), "tenter:ball");
    // Puts the body to sleep by hand, so the test does not depend on when the world would do it.
    body->Sleep();
    s.Step(3);
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_EQ(onZone->Count("tstay:ball"), 3);

    // Moved through the transform, not the body, so the world has to notice the change on a body
    // that was asleep.
    ball->transform()->SetPosition(Vector3(3, 0, 0));
    s.Step();
    EXPECT_EQ(onZone->Last(), "texit:ball") << "moved out while asleep";

    ball->transform()->SetPosition(Vector3(0.5f, 0, 0));
    s.Step();
    ASSERT_EQ(onZone->Last(), "tenter:ball");
    body->Sleep();
    s.Step(2);
    ASSERT_TRUE(body->IsSleeping());
    // The zone now reaches only to x = 0.1, while the ball begins at 0.5 - 0.3 = 0.2. Nothing
    // about the ball changed, so the exit must come from the zone's new shape alone.
    zone->GetComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    s.Step();
    EXPECT_EQ(onZone->Last(), "texit:ball") << "the zone shrank away from the sleeping ball";
}

} // namespace
} // namespace physics2d_test
