// The moving shelves: leg durations, the cleaner's hand and path, the
// breaking shelf once per enabling, the shelf's pick of a motion.
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/props/ShelfMovers.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace bottle_flip;
using engine::GameObject;
using engine::Vector3;

// Each test builds its shelves under one room, steps the engine at a chosen frame rate, and
// compares the mover's own offset with the pose of its rigidbody. The Shelf helper hands back an
// inactive object, so a test can set fields before switching it on. The breaking shelf gets its
// collisions by direct calls, while the rider test leaves contact to the physics. The last test
// swaps real movers for counting ones to see which of them a shelf starts.
struct ShelfMoversTest : ::testing::Test {
    engine::Engine engine;
    engine::Transform* room = nullptr;

    ShelfMoversTest() {
        engine::LogSettings::SetForced(true);
        // The store and GameData are replaced for each test, so that a CurrentLevel set by the
        // cleaner test does not carry over into another.
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        GameData::ForgetInstance();
        // The fixed seed makes the random leg durations and the shelf's picks repeat from run to
        // run.
        engine::Random::InitState(7);
        // room stays null until this builder runs, so the scene is loaded here, before a test asks
        // for a shelf.
        engine.RegisterScene("Shelves", [this] { room = GameObject::Create("Room")->transform(); });
        engine.LoadSceneNow("Shelves");
        engine.StepFrames(1);
    }

    // A shelf object under the room, with a kinematic body and a box, inactive
    // until `T` is added and set up.
    template <class T> T* Shelf(const std::string& name) {
        GameObject* object = GameObject::Create(name, room);
        // The object is switched off before the mover is added, so the mover first becomes enabled
        // when the test activates it, with its fields already set.
        object->SetActive(false);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        object->AddComponent<engine::BoxCollider>();
        return object->AddComponent<T>();
    }
    static float Rotation(engine::Rigidbody* body) {
        // Angles above 180 are turned into negative ones, so a body at 330 degrees reads as -30.
        float z = body->rotation().eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(ShelfMoversTest, BackAndForthLegsVaryWithinTheBiasAndTheBodyFollowsTheRoom) {
    HorizontalMover* a = Shelf<HorizontalMover>("A");
    HorizontalMover* b = Shelf<HorizontalMover>("B");
    VerticalMover* v = Shelf<VerticalMover>("V");
    // The base type is spelled out because a braced list of pointers to different mover classes
    // has no type of its own to deduce.
    for (GenericInteractive* m : std::initializer_list<GenericInteractive*>{a, b, v})
        m->gameObject()->SetActive(true);
    EXPECT_NE(a->LegDuration(), b->LegDuration());
    // A horizontal leg may last from 2 to 4 s and the vertical one from 2.5 to 3.5 s; the extra
    // 1e-4 absorbs float rounding.
    for (AxisMover* m : std::initializer_list<AxisMover*>{a, b})
        EXPECT_NEAR(m->LegDuration(), 3.0f, 1.0f + 1e-4f);
    EXPECT_NEAR(v->LegDuration(), 3.0f, 0.5f + 1e-4f);
    EXPECT_FLOAT_EQ(a->localX(), -0.5f);

    // The room moves after the shelves are running, so the bodies must add its position to their
    // offset: with localX at -0.2 the body belongs near x 1.8.
    room->SetPosition({2.0f, 1.0f, 0.0f});
    // 30 frames at 50 a second are 0.6 s, less than the shortest leg of 2 s, so the shelf is still
    // on its first way out from -0.5.
    engine.StepFrames(30, 50.0f);
    EXPECT_GT(a->localX(), -0.5f);
    EXPECT_NEAR(a->body->position().x, 2.0f + a->localX(), 0.05f);
    EXPECT_NEAR(a->body->position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(v->body->position().y, 1.0f + v->localY(), 0.05f);
    EXPECT_NEAR(v->body->position().x, 2.0f, 1e-3f);

    // Disabled, the tween is gone and the shelf stands still.
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(a->mover.IsActive());
    const float x = a->localX();
    engine.StepFrames(10, 50.0f);
    EXPECT_FLOAT_EQ(a->localX(), x);
}

TEST_F(ShelfMoversTest, TheCleanersHandGrowsWithTheLevel) {
    struct Case {
        int level;
        float scale;
    };
    // The levels sit on both sides of each border: 39 and 40 for the step from 2 to 1.5, 59 and 60
    // for the step from 1.5 to 1.
    for (Case c : {Case{10, 2.0f}, Case{39, 2.0f}, Case{40, 1.5f}, Case{45, 1.5f}, Case{59, 1.5f}, Case{60, 1.0f}}) {
        GameData::Instance().CurrentLevel = c.level;
        CleanerMover* cleaner = Shelf<CleanerMover>("Cleaner" + std::to_string(c.level));
        engine::Transform* hand = GameObject::Create("Hand", cleaner->transform())->transform();
        hand->SetLocalScale({2.0f, 0.3f, 0.4f});
        // The hand must be assigned before activation, because its scale is read right after it
        // with no frame in between.
        cleaner->cleanerHand = hand;
        cleaner->gameObject()->SetActive(true);
        EXPECT_FLOAT_EQ(hand->localScale().x, c.scale) << c.level;
        EXPECT_FLOAT_EQ(hand->localScale().y, 0.3f);
        engine::DestroyImmediate(cleaner->gameObject());
    }
}

TEST_F(ShelfMoversTest, TheCleanerGoesToItsEndOnceThenBackAndForth) {
    CleanerMover* cleaner = Shelf<CleanerMover>("Cleaner");
    cleaner->gameObject()->SetActive(true);
    // 101 frames make 2.02 s, only 0.02 s into the way back, so the cleaner is still within 0.05
    // of its end.
    engine.StepFrames(101, 50.0f); // past the first path of 2 s
    EXPECT_NEAR(cleaner->localX, 0.5f, 0.05f);
    // A return that took 2 s like the first path would already be at the far end by now and fall
    // outside the window around 0.
    engine.StepFrames(100, 50.0f); // halfway back over 4 s
    EXPECT_LT(cleaner->localX, 0.3f);
    EXPECT_GT(cleaner->localX, -0.3f);
    EXPECT_TRUE(cleaner->mover.IsActive());
}

TEST_F(ShelfMoversTest, TheBreakingShelfTurnsOncePerEnabling) {
    BreakRightMover* shelf = Shelf<BreakRightMover>("Break");
    shelf->gameObject()->SetActive(true);
    auto* player = GameObject::Create("Bottle")->AddComponent<engine::BoxCollider>();
    player->gameObject()->tag = "Player";
    auto* other = GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    // The collision is made by hand with only its other side filled in, so the moment of each
    // touch is exact and no bodies need to overlap.
    auto touch = [&](engine::Collider* by) {
        engine::Collision collision;
        collision.otherSide = by;
        shelf->OnCollisionEnter(collision);
    };
    touch(other);
    EXPECT_FALSE(shelf->tweenRot.IsActive());
    touch(player);
    ASSERT_TRUE(shelf->tweenRot.IsActive());
    engine.StepFrames(50, 50.0f);
    const float midway = Rotation(shelf->body.get());
    EXPECT_LT(midway, -5.0f);
    touch(player); // while turning: nothing new
    // With the 50 frames before, this is 3.2 s after the first touch, enough for the turn to end
    // at -30 degrees.
    engine.StepFrames(110, 50.0f);
    EXPECT_TRUE(shelf->triggered);
    EXPECT_NEAR(Rotation(shelf->body.get()), -30.0f, 0.5f);
    touch(player); // broken: nothing
    EXPECT_FALSE(shelf->tweenRot.IsActive());

    // Disabled mid-turn, the turn dies; enabled again it is whole and breaks again.
    shelf->gameObject()->SetActive(false);
    shelf->gameObject()->SetActive(true);
    EXPECT_FALSE(shelf->triggered);
    // No frame has been stepped since the enabling, so the reset has to happen within it.
    EXPECT_NEAR(Rotation(shelf->body.get()), 0.0f, 1e-3f);
    touch(player);
    engine.StepFrames(10, 50.0f);
    shelf->gameObject()->SetActive(false);
    EXPECT_FALSE(shelf->tweenRot.IsActive());
    // The disabling itself puts the body back to 0 degrees; the shelf does not wait for the next
    // enabling.
    EXPECT_NEAR(Rotation(shelf->body.get()), 0.0f, 1e-3f);
}

TEST_F(ShelfMoversTest, ABoxStandingOnAHorizontalMoverRidesThroughItsTurns) {
    HorizontalMover* shelf = Shelf<HorizontalMover>("Moving");
    shelf->timeAnim = 1.0f;
    // Without the bias each leg lasts exactly 1 s, so the 250 frames below, 5 s, cover about five
    // legs.
    shelf->timeAnimRndBias = 0.0f;
    shelf->GetComponent<engine::BoxCollider>()->SetSize({1.5f, 0.2f, 1.0f});
    shelf->gameObject()->SetActive(true);
    engine.StepFrames(2, 50.0f);

    GameObject* box = GameObject::Create("Rider");
    // The shelf is 0.2 thick around y 0, so its top is at 0.1; half the box's height of 0.5 on top
    // of that gives 0.35.
    box->transform()->SetPosition({shelf->body->position().x, 0.35f, 0.0f});
    box->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.5f, 0.3f});
    auto* body = box->AddComponent<engine::Rigidbody>();
    // Rotation is frozen so that the box cannot tip over and the gap measured below comes from
    // sliding alone.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // Through four turns (two back-and-forth legs each way).
    float worst = 0.0f, lowest = 1.0f, highest = -1.0f;
    for (int frame = 0; frame < 250; ++frame) {
        engine.StepFrames(1, 50.0f);
        const float x = shelf->body->position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        worst = std::max(worst, std::fabs(body->position().x - x));
    }
    // The shelf must really have travelled, or the small gap would prove nothing.
    EXPECT_GT(highest - lowest, 0.9f);
    EXPECT_LT(worst, 0.2f);
    EXPECT_GT(body->position().y, 0.2f); // still on top
}

// Counts its Init calls.
struct CountingMover : GenericInteractive {
    int inits = 0;
    void Init() override { ++inits; }
};

TEST_F(ShelfMoversTest, AShelfStartsOneOfItsMovers) {
    auto shelfWith = [&](int count) {
        GameObject* object = GameObject::Create("Shelf", room);
        auto* shelf = object->AddComponent<ShelfObject>();
        std::vector<CountingMover*> movers;
        for (int i = 0; i < count; ++i) {
            movers.push_back(object->AddComponent<CountingMover>());
            // The list is filled after the shelf component is added, which is early enough because
            // the counts are read only after a frame has been stepped.
            shelf->movers.emplace_back(movers.back());
        }
        return movers;
    };
    std::vector<CountingMover*> one = shelfWith(1);
    engine.StepFrames(1);
    EXPECT_EQ(one[0]->inits, 1);

    std::vector<int> picks(3, 0);
    for (int run = 0; run < 300; ++run) {
        std::vector<CountingMover*> three = shelfWith(3);
        engine.StepFrames(1);
        int started = 0;
        for (int i = 0; i < 3; ++i) {
            started += three[static_cast<std::size_t>(i)]->inits;
            picks[static_cast<std::size_t>(i)] += three[static_cast<std::size_t>(i)]->inits;
        }
        ASSERT_EQ(started, 1);
        // The movers share one object, so destroying it through the first removes them all, and
        // the other pointers must not be used afterwards.
        engine::DestroyImmediate(three[0]->gameObject());
    }
    // 300 runs over 3 movers give 100 each on average, with a standard deviation of about 8, so 30
    // leaves ample room for an even pick.
    for (int n : picks)
        EXPECT_NEAR(n, 100, 30);
}

} // namespace
