// The taxi's speed model: hold to accelerate, let go to brake to a creep,
// skid marks when braking hard, a stop's 0 kept until held, 3 after the finish.
#include "DrivingFixture.h"

#include "engine/render/SpriteRenderer.h"

namespace driving_test {
namespace {

// Calls UpdateSpeed directly with a fixed time step and checks the speed, brake lights and skid
// marks it leaves on the taxi. The engine is not stepped, so the speed changes only through these
// calls and the values a test assigns. Tests set the speed and the flags TouchDetected, stopAction
// and LevelComplete, then count or repeat updates with StepsUntil.
constexpr float STEP = 0.02f;

struct TaxiSpeedTest : DrivingFixture {
    taxi::TargetWalker* car = nullptr;
    // The taxi gets no roads, as the speed model is tested without driving.
    TaxiSpeedTest() { car = Taxi(nullptr); }

    // Returns the number of updates made when the condition first holds, counted from 1, or -1 if
    // the limit runs out. A condition that stays false simply runs limit updates.
    int StepsUntil(const std::function<bool()>& done, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            car->UpdateSpeed(STEP);
            if (done())
                return i;
        }
        return -1;
    }
};

TEST_F(TaxiSpeedTest, HoldingFromTheCreepReachesTheTopSpeedInAboutOnePointEightSeconds) {
    car->m_speed = 2.0f;
    car->TouchDetected = true;
    const int steps = StepsUntil([&] { return car->m_speed >= car->m_MaxSpeed; });
    // Holding adds 0.2 per update, so the 18 units from 2 to 20 take 90 updates, or 1.8 s. One
    // step of slack allows for float rounding.
    EXPECT_NEAR(steps * STEP, 1.8f, STEP + 1e-4f);
    StepsUntil([] { return false; }, 50);
    EXPECT_FLOAT_EQ(car->m_speed, 20.0f);
    EXPECT_EQ(car->SR->sprite, car->LightOffSprite);
    EXPECT_FALSE(car->CarLightShadow->activeSelf());
}

TEST_F(TaxiSpeedTest, BrakingFromSpeedLaysSkidMarksAndLeavesThemOnTheRoadAtTheCreep) {
    car->m_speed = 20.0f;
    car->TouchDetected = false;
    car->UpdateSpeed(STEP);
    // These are asserts because the marks are dereferenced below; a null one must end the test
    // here.
    ASSERT_TRUE(car->skidSpwned);
    ASSERT_TRUE(car->leftSkidMark && car->RightSkidMark);
    EXPECT_EQ(car->leftSkidMark->transform()->parent(), car->transform());
    EXPECT_NEAR(car->leftSkidMark->transform()->localPosition().x, -0.3f, 1e-5f);
    EXPECT_NEAR(car->RightSkidMark->transform()->localPosition().y, -0.9f, 1e-5f);
    EXPECT_EQ(car->SR->sprite, car->LightOnSprite);
    EXPECT_TRUE(car->CarLightShadow->activeSelf());

    const int steps = StepsUntil([&] { return car->m_speed <= car->m_MinSpeed; });
    // Losing about 18 units in 16 to 29 updates makes braking several times stronger than the 0.2
    // gained per update when holding.
    EXPECT_GT(steps, 15);
    EXPECT_LT(steps, 30);
    EXPECT_FLOAT_EQ(car->m_speed, 2.0f);
    EXPECT_FALSE(car->skidSpwned);
    EXPECT_EQ(car->leftSkidMark->transform()->parent(), nullptr) << "left on the road";
    StepsUntil([] { return false; }, 100);
    EXPECT_FLOAT_EQ(car->m_speed, 2.0f) << "braking never stops the car";
}

TEST_F(TaxiSpeedTest, SkidMarksOnlyFromFiveAndHoldingAgainDetachesThem) {
    struct Case {
        float from;
        bool skids;
    };
    for (const Case c : {Case{4.9f, false}, Case{6.0f, true}, Case{12.0f, true}}) {
        car->m_speed = c.from;
        // The cases share one taxi, so the flag and the mark left by the previous case are cleared
        // first.
        car->skidSpwned = false;
        car->leftSkidMark.reset();
        car->TouchDetected = false;
        car->UpdateSpeed(STEP);
        ASSERT_EQ(static_cast<bool>(car->leftSkidMark), c.skids) << c.from;
        if (c.skids) {
            car->TouchDetected = true;
            car->UpdateSpeed(STEP);
            EXPECT_FALSE(car->skidSpwned);
            EXPECT_EQ(car->leftSkidMark->transform()->parent(), nullptr);
        }
    }
}

TEST_F(TaxiSpeedTest, AStandstillStaysUntilHeldAndAStopBlocksAcceleration) {
    car->m_speed = 0.0f;
    // Letting go does not lift a standing taxi to the creep of 2; only holding gets it moving.
    StepsUntil([] { return false; }, 20);
    EXPECT_FLOAT_EQ(car->m_speed, 0.0f);
    car->TouchDetected = true;
    car->stopAction = true;
    StepsUntil([] { return false; }, 20);
    EXPECT_FLOAT_EQ(car->m_speed, 0.0f) << "halted at a stop";
    car->stopAction = false;
    car->UpdateSpeed(STEP);
    EXPECT_NEAR(car->m_speed, 0.2f, 1e-5f);
}

TEST_F(TaxiSpeedTest, AfterTheFinishTheSpeedIsCappedAtThreeAndTheLightsStay) {
    car->m_speed = 20.0f;
    car->turnOfflight();
    car->LevelComplete = true;
    car->TouchDetected = true;
    car->UpdateSpeed(STEP);
    // The cap takes effect in a single update, from 20 straight to 3.
    EXPECT_FLOAT_EQ(car->m_speed, 3.0f);
    car->TouchDetected = false;
    StepsUntil([] { return false; }, 20);
    // Letting go no longer brakes either, or the speed would have dropped to the creep of 2.
    EXPECT_FLOAT_EQ(car->m_speed, 3.0f);
    car->turnONlight();
    EXPECT_EQ(car->SR->sprite, car->LightOffSprite) << "the brake lights no longer change";
    car->m_speed = 2.0f;
    car->UpdateSpeed(STEP);
    // The 3 is an upper limit and not a target, so a slower taxi is not sped up to it.
    EXPECT_FLOAT_EQ(car->m_speed, 2.0f);
}

} // namespace
} // namespace driving_test
