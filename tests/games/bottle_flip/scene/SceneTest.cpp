#include "tests/games/bottle_flip/scene/BottleSceneFixture.h"


namespace {

TEST_F(BottleSceneFixture, TheLevelIsBuiltWithTheBottleStandingAtItsStart) {
    Start();
    EXPECT_EQ(Manager().CurrentState(), State::MainMenu);
    ASSERT_EQ(World().Rooms().size(), 3u);
    const engine::Vector3 spawn = World().Rooms()[1]->SpawnPointPos();
    engine.StepFrames(30);
    const engine::Vector3 at = BottlePosition();
    EXPECT_NEAR(at.x, spawn.x, 0.05f);
    EXPECT_NEAR(at.y, spawn.y + 0.5f, 0.05f);
    EXPECT_EQ(Bottle().CurrentState(), bottle_flip::BottleControl::State::Grounded);
    EXPECT_FALSE(log.Contains("Bottle died"));
}

} // namespace
