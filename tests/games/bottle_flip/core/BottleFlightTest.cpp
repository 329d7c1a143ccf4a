// The bottle's planned spin, its landings by contact normal and frames since
// the kick, and its deaths.
#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/RoomBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bottle_flip::BottleControl;
using engine::Vector3;

// Drives one bottle through kicks, frame steps and hand-made contacts, then checks its angles,
// jump count, state and landing total. Loading the scene runs Build, which fills the three
// pointers. A typical test calls Place, Kick, StepFrames and Touch in that order, because a
// landing depends on the frames passed since the kick. The bottle is placed near y 100, far above
// the shelf at -200 and the floor at -300, so those two are met only through Touch.
struct BottleFlightTest : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    BottleControl* bottle = nullptr;
    engine::BoxCollider* shelf = nullptr;
    engine::BoxCollider* floor = nullptr;

    BottleFlightTest() {
        engine::LogSettings::SetForced(true);
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        // Must follow the change of store, so that the next use of the save record reads the new
        // store and not what an earlier test left.
        bottle_flip::GameData::ForgetInstance();
        engine.RegisterScene("Flight", [this] { Build(); });
        engine.LoadSceneNow("Flight");
        engine.StepFrames(1);
    }

    // A bottle with a body high above everything (no contacts of its own), a
    // shelf and a floor to be touched by hand.
    void Build() {
        engine::GameObject* object = engine::GameObject::Create("Bottle");
        object->tag = "Player";
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        // Leaves movement in x and y and rotation about z, the plane in which Touch builds its
        // normals.
        body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ |
                             engine::RigidbodyConstraints::FreezeRotationX |
                             engine::RigidbodyConstraints::FreezeRotationY);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({0.4f, 1.0f, 0.4f});
        bottle = object->AddComponent<BottleControl>();
        bottle->body = body;
        bottle->box = box;
        shelf = engine::GameObject::Create("Shelf")->AddComponent<engine::BoxCollider>();
        shelf->transform()->SetPosition({0.0f, -200.0f, 0.0f});
        floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
        // The layer makes a contact deadly: the shelf, without it, can be landed on with the same
        // normal.
        floor->gameObject()->SetLayer(bottle_flip::RoomBuilder::GroundLayer());
        floor->transform()->SetPosition({0.0f, -300.0f, 0.0f});
    }

    void Place() {
        bottle->SpawnAtPosition({0.0f, 100.0f, 0.0f});
        engine.StepFrames(1);
    }

    // A contact as the physics delivers it, with one point's normal at `degrees`.
    void Touch(engine::Collider* other, float degrees) {
        // Degrees to radians. 90 gives the normal (0, 1), a surface under the bottle; 0 gives (1,
        // 0), a wall; -90 gives (0, -1), a ceiling.
        const float r = degrees * 0.0174533f;
        engine::ContactPoint point{{}, {std::cos(r), std::sin(r), 0.0f}, 0.0f};
        engine::Collision collision;
        collision.otherSide = other;
        collision.ownSide = bottle->box.get();
        collision.contacts.Lend(&point, 1);
        bottle->OnCollisionEnter(collision);
    }
};

TEST_F(BottleFlightTest, TheFirstKickPlansTheTurnToTheNextUprightAngle) {
    struct Case {
        float angle, finish;
    };
    // The finish angle is the turn still to make, not a heading. From 0 it is 360 and from 200 it
    // is 360 - 200 = 160, but from 300 only 60 would remain, so a full turn is added: 420.
    for (Case c : {Case{0.0f, 360.0f}, Case{300.0f, 420.0f}, Case{200.0f, 160.0f}}) {
        Place();
        bottle->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -c.angle));
        // Transform and body get the same rotation, so the kick starts from one angle whichever of
        // them it reads.
        bottle->body->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -c.angle));
        bottle->Kick();
        EXPECT_NEAR(bottle->StartAngle(), c.angle, 0.01f) << c.angle;
        EXPECT_NEAR(bottle->FinishAngle(), c.finish, 0.01f) << c.angle;
        // About 0.7105 s, the same for each start angle. The spin test below steps up to and past
        // this time.
        EXPECT_NEAR(bottle->JumpHalfTime(), 11.138f / 25.082f * 1.6f, 1e-4f);
    }
}

TEST_F(BottleFlightTest, ASecondKickAddsATurnAndAThirdDoesNothing) {
    Place();
    bottle->Kick();
    engine.StepFrames(10);
    // Read before the second kick, which plans again from the angle reached by then. At 90
    // degrees, for example, the finish would be 270 + 360 = 630.
    const float angle = bottle->BodyAngle();
    bottle->Kick();
    EXPECT_NEAR(bottle->StartAngle(), angle, 0.01f);
    EXPECT_NEAR(bottle->FinishAngle(), 360.0f - angle + 360.0f, 0.01f);
    EXPECT_EQ(bottle->Jumps(), 2);
    const Vector3 velocity = bottle->body->velocity();
    bottle->Kick();
    EXPECT_EQ(bottle->Jumps(), 2);
    EXPECT_NEAR(bottle->body->velocity().y, velocity.y, 1e-4f);
}

TEST_F(BottleFlightTest, TheSpinIsUprightAtTheFirstStepAfterItsTime) {
    Place();
    bottle->Kick();
    // One fixed step a frame at 50 frames a second.
    engine.StepFrames(35, 50.0f); // 0.70 s: still turning
    const float late = bottle->BodyAngle();
    EXPECT_GT(late, 300.0f);
    EXPECT_LT(late, 359.5f);
    // 38 frames of 0.02 s make 0.76 s. Upright may read as just above 0 or just below 360, so both
    // ends are accepted.
    engine.StepFrames(3, 50.0f); // past 0.7105 s
    const float upright = bottle->BodyAngle();
    EXPECT_TRUE(upright < 0.5f || upright > 359.5f) << upright;
    // Five more frames show that the spin stops there and does not run on past upright.
    engine.StepFrames(5, 50.0f);
    const float held = bottle->BodyAngle();
    EXPECT_TRUE(held < 0.5f || held > 359.5f) << held;
}

TEST_F(BottleFlightTest, LandingsByNormalAngleAndFramesSinceTheKick) {
    // 15 and 165 themselves are not landings; the table takes them a hair
    // outside so float rounding of the normal cannot move them in.
    for (float degrees : {14.999f, 16.0f, 164.0f, 165.001f, -90.0f})
        for (int frames = 0; frames <= 3; ++frames) {
            Place();
            bottle->Kick();
            engine.StepFrames(frames);
            Touch(shelf, degrees);
            // Of the 20 rows two are landings: 16 and 164 degrees, each at 3 frames. Fewer frames
            // after the kick do not count even with a good normal. Comparing the floats exactly
            // works because both sides come from the same literals.
            const bool landing = (degrees == 16.0f || degrees == 164.0f) && frames == 3;
            EXPECT_EQ(bottle->IsInAir(), !landing) << degrees << " degrees, " << frames << " frames";
            // Place clears the total for each row: the landing at 164 degrees reads 1 again, not
            // 2.
            EXPECT_EQ(bottle->TotalLanded(), landing ? 1 : 0) << degrees << " degrees, " << frames << " frames";
            if (landing) {
                EXPECT_EQ(bottle->Jumps(), 0);
                EXPECT_FLOAT_EQ(bottle->body->velocity().x, 0.0f);
            }
        }
}

TEST_F(BottleFlightTest, TwoLandingsInOneFrameCountOnce) {
    Place();
    bottle->Kick();
    engine.StepFrames(3);
    Touch(shelf, 90.0f);
    // No frame passes between the two touches, as when the bottle meets two boxes at once.
    // Counting per contact would give 2.
    Touch(shelf, 90.0f);
    EXPECT_EQ(bottle->TotalLanded(), 1);
}

TEST_F(BottleFlightTest, AGroundContactKillsEvenAsALandingAndTheDeathIsReportedOnce) {
    int crashes = 0;
    engine::Subscription s = bottle->OnBottleCrashed.Subscribe([&] { ++crashes; });
    Place();
    bottle->Kick();
    engine.StepFrames(3);
    // An upward normal 3 frames after the kick is a valid landing, so this contact raises the
    // total and then kills.
    Touch(floor, 90.0f);
    EXPECT_EQ(bottle->CurrentState(), BottleControl::State::Died);
    EXPECT_EQ(bottle->TotalLanded(), 1);
    EXPECT_TRUE(log.Contains("Bottle died"));
    const int jumps = bottle->Jumps();
    // A dead bottle ignores the kick, and the floor contact after it raises no second crash event.
    bottle->Kick();
    EXPECT_EQ(bottle->Jumps(), jumps);
    Touch(floor, 90.0f);
    EXPECT_EQ(crashes, 1);
}

TEST_F(BottleFlightTest, AFallBelowTheLevelDiesOnce) {
    int crashes = 0;
    engine::Subscription s = bottle->OnBottleCrashed.Subscribe([&] { ++crashes; });
    // Placement adds 0.5 to y, so the bottle starts at about -0.1. The 30 frames leave time for a
    // repeated death report to show up.
    bottle->SpawnAtPosition({0.0f, -0.6f, 0.0f});
    engine.StepFrames(30);
    EXPECT_EQ(bottle->CurrentState(), BottleControl::State::Died);
    EXPECT_EQ(crashes, 1);
}

TEST_F(BottleFlightTest, PlacementStandsTheBottleUpAndDetachesItFromACarrier) {
    engine::GameObject* carrier = engine::GameObject::Create("Carrier");
    bottle->transform()->SetParent(carrier->transform(), true);
    bottle->SpawnAtPosition({3.0f, 100.0f, 0.0f});
    EXPECT_EQ(bottle->transform()->parent(), nullptr);
    // The given point is where the bottle stands: its centre is 0.5 higher, half of the box's
    // height of 1.
    EXPECT_NEAR(bottle->transform()->position().y, 100.5f, 1e-4f);
    EXPECT_EQ(bottle->CurrentState(), BottleControl::State::Grounded);
    bottle->transform()->SetPosition({7.0f, 100.5f, 0.0f});
    engine.StepFrames(1);
    EXPECT_NEAR(bottle->Status().travelledDistance, 4.0f, 0.05f);
    // A revive keeps the progress origin of the spawn.
    bottle->ReviveAtPosition({5.0f, 100.0f, 0.0f});
    engine.StepFrames(1);
    // 5 - 3 = 2, measured from the spawn at x 3. An origin moved by the revive would give 0.
    EXPECT_NEAR(bottle->Status().travelledDistance, 2.0f, 0.05f);
}

TEST_F(BottleFlightTest, APushUpwardsFasterThanTheKickIsCapped) {
    Place();
    bottle->Kick();
    bottle->body->SetVelocity({2.615f, 30.0f, 0.0f});
    // The speed of 30 is written after the kick, as a push from outside would do it, so the cap
    // has to act during these frames and not in Kick.
    engine.StepFrames(3);
    EXPECT_TRUE(log.Contains("Catched vy as "));
    EXPECT_LE(bottle->body->velocity().y, 11.138f + 1e-3f);
}

} // namespace
