// Steering the head with a finger: the drag measured in real centimetres,
// the amplitude clamp with its sliding origin, climbing slowed by sideways
// speed, and the swipe mode.
#include "SnakeFixture.h"

#include "games/snake/BallMovementManager.h"
#include "games/snake/GameStick.h"
#include "games/snake/GameSwipe.h"
#include "games/snake/Spawner.h"

#include "engine/input/ScriptedInput.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

struct SteeringTest : SnakeFixture {
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    static constexpr float CM_AT_326 = 326.0f / 2.54f; // pixels

    void Start() {
        input.SetScreenSize(540, 960);
        input.SetDpi(326.0f);
        Open(false);
        Game().GameStart();
        Wait(0.2f);
    }
    float X() { return Head()->movementController->Position_Physical().x; }
    engine::Vector2 Velocity() { return Head()->movementController->bodyComponent->velocity(); }
};

// Without the speed clamp nothing holds the head back, so it reaches the target.
TEST_F(SteeringTest, OneCentimetreOfDragIsFiveUnitsWhateverTheDensity) {
    Start();
    Quarnish::BallMovementManager::Instance()->limitHorizontalSpeed = false;
    input.TouchDown({270.0f, 300.0f});
    Frames(1);
    input.TouchMove({270.0f + CM_AT_326, 300.0f});
    Frames(1);
    Quarnish::GameStick* stick = Quarnish::GameStick::Instance();
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-3f);
    input.SetDpi(0.0f); // an unknown density counts as 326
    Frames(1);
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(stick->debug_dpi, 326.0f);
    EXPECT_FLOAT_EQ(Quarnish::Ball_MovementController::dragStartHorizontalPosition, 0.0f);
    Wait(2.5f);
    EXPECT_NEAR(X(), 5.0f, 0.02f);
    input.SetDpi(163.0f);
    Frames(1);
    EXPECT_NEAR(stick->Horizontal(), 2.0f, 1e-3f);
}

TEST_F(SteeringTest, TheTargetStopsAtTheEdgeAndTheWayBackStartsAtOnce) {
    Start();
    Quarnish::BallMovementManager::Instance()->limitHorizontalSpeed = false;
    input.TouchDown({100.0f, 300.0f});
    Frames(1);
    input.TouchMove({100.0f + 3.0f * CM_AT_326, 300.0f});
    Wait(3.0f);
    EXPECT_NEAR(X(), 5.275f, 0.02f); // 15 units asked, held at the edge
    input.TouchMove({100.0f + 2.9f * CM_AT_326, 300.0f});
    Wait(2.0f);
    EXPECT_NEAR(X(), 4.775f, 0.05f); // 0.1 cm back is 0.5 units back
}

TEST_F(SteeringTest, SidewaysSpeedSlowsTheClimb) {
    Start();
    Quarnish::BallMovementManager::Instance()->maxSpeedRectification = false; // keeps the target at the edge
    Wait(1.0f);
    EXPECT_NEAR(Velocity().y, 5.0f, 0.05f);
    input.TouchDown({100.0f, 300.0f});
    Frames(1);
    input.TouchMove({100.0f + 2.0f * CM_AT_326, 300.0f});
    Wait(0.7f);
    EXPECT_NEAR(Velocity().x, 5.0f, 1e-3f);         // the clamp
    EXPECT_NEAR(Velocity().y, 5.0f * 0.75f, 0.05f); // 5 x (1 - 5/20)
}

TEST_F(SteeringTest, SwipeModeGoesTheWayOfTheLastSwipe) {
    Start();
    Quarnish::BallMovementManager::Instance()->useSwipe = true;
    Frames(2);
    EXPECT_NEAR(Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Velocity().y, 5.0f, 1e-4f); // up before any swipe
    input.TouchDown({300.0f, 300.0f});
    Frames(1);
    input.TouchMove({240.0f, 310.0f});
    Frames(3);
    EXPECT_NEAR(Velocity().x, -5.0f, 1e-4f);
    EXPECT_NEAR(Velocity().y, 0.0f, 1e-4f);
    input.TouchUp({240.0f, 310.0f});
    Frames(1);
    input.TouchDown({300.0f, 300.0f});
    Frames(1);
    input.TouchMove({340.0f, 260.0f}); // exactly diagonal: vertical wins
    Frames(3);
    EXPECT_NEAR(Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Velocity().y, -5.0f, 1e-4f);
}

} // namespace

namespace {

// Wherever the head is, a block straight above it is met: held at either
// edge by the finger, or standing in any lane, centre or side.
TEST_F(SteeringTest, TheHeadMeetsABlockAtEitherEdgeAndInEveryLane) {
    struct Case {
        float x;        // where the head is held; beyond 5 the finger holds it at the edge
        int column;     // the column of the block
    };
    const Case cases[] = {{-5.275f, 0}, {5.275f, 4}, {-4.0f, 0}, {-2.0f, 1}, {0.0f, 2}, {2.0f, 3}, {4.0f, 4},
                          {-3.05f, 0},  {3.05f, 4},  {-1.05f, 1}, {0.95f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x << " column " << c.column);
        Start();
        Quarnish::BallMovementManager::Instance()->limitHorizontalSpeed = false;
        if (std::fabs(c.x) > 5.0f) {
            const float from = c.x < 0.0f ? 440.0f : 100.0f;
            input.TouchDown({from, 300.0f});
            Frames(1);
            input.TouchMove({from + (c.x < 0.0f ? -3.0f : 3.0f) * CM_AT_326, 300.0f});
            Wait(3.0f);
        } else {
            Head()->movementController->SetPosition_Physical({c.x, Head()->transform()->position().y, 0.0f});
            Frames(1);
        }
        ASSERT_NEAR(X(), c.x, 0.02f);
        Quarnish::Spawner& spawner = *Quarnish::Spawner::Instance();
        int line = 0;
        while (spawner.LineBottom(line) < Head()->transform()->position().y + 1.5f)
            ++line;
        Quarnish::TrackLine blocks;
        blocks.index = line;
        blocks.blockLine = true;
        blocks.items.push_back({Quarnish::TrackItem::Kind::Block, c.column, 3, 0.0f});
        spawner.Place(blocks);
        Quarnish::Block* placed = nullptr;
        engine.ForEachObject([&](engine::GameObject& object) {
            auto* block = object.GetComponent<Quarnish::Block>();
            const engine::Vector3 at = object.transform()->position();
            if (block && object.activeInHierarchy() && std::fabs(at.x - spawner.ColumnX(c.column)) < 0.01f &&
                std::fabs(at.y - spawner.LineCentre(line)) < 0.01f)
                placed = block;
        });
        ASSERT_NE(placed, nullptr);
        for (int frame = 0; frame < 500 && placed->Value() == 3 && Head()->transform()->position().y < 20.0f; ++frame)
            Frames(1);
        EXPECT_LT(placed->Value(), 3);
        input.TouchUp({270.0f, 300.0f});
        Frames(1);
    }
}

} // namespace
