// The bot plays whole levels in the built scene, headless: every hand-made
// level and ten random ones drawn with a fixed seed.
#include "tests/games/bottle_flip/scene/BottleBot.h"
#include "tests/games/bottle_flip/scene/BottleSceneFixture.h"

#include "engine/core/Random.h"

namespace {

struct BottleBotTest : BottleSceneFixture {
    // Plays the level from the menu; true when it is won.
    bool PlayLevel(int level, std::string& trace) {
        Start(level);
        engine.StepFrames(5);
        const std::vector<bottle_bot::Top> tops = bottle_bot::TopsOf(World());
        bool started = false;
        int settled = 0;
        int secondKickIn = -1;
        for (int frame = 0; frame < 60 * 90; ++frame) {
            if (Play().CurrentState() == PlayState::Finish)
                return Play().IsWon;
            if (secondKickIn == 0)
                Play().Backdrop_PointerDown();
            if (secondKickIn >= 0)
                --secondKickIn;
            settled = Bottle().IsInAir() ? 0 : settled + 1;
            if (settled >= 4) {
                const float x = BottlePosition().x;
                const int under = bottle_bot::TopUnder(tops, x);
                if (under < 0) {
                    trace = "no top under x " + std::to_string(x);
                    return false;
                }
                // On the last top the finish lies ahead on the same top.
                const std::size_t next = std::min(static_cast<std::size_t>(under + 1), tops.size() - 1);
                const auto plan = bottle_bot::PlanFlight(x, tops[static_cast<std::size_t>(under)], tops[next]);
                if (plan.kind == bottle_bot::Plan::None) {
                    trace = "no flight from x " + std::to_string(x);
                    return false;
                }
                trace += " " + std::to_string(x).substr(0, 5) + (plan.kind == bottle_bot::Plan::Double ? "D" : "S");
                if (!started) {
                    Manager().StartGame(); // the start kicks once
                    started = true;
                } else {
                    Play().Backdrop_PointerDown();
                }
                secondKickIn = plan.kind == bottle_bot::Plan::Double ? plan.secondKickFrame - 1 : -1;
                settled = 0;
            }
            engine.StepFrames(1);
        }
        trace += " (out of time)";
        return false;
    }
};

TEST_F(BottleBotTest, WinsEveryHandMadeLevel) {
    for (int level = 0; level < 5; ++level) {
        std::string trace;
        EXPECT_TRUE(PlayLevel(level, trace)) << "level " << level << ":" << trace;
        EXPECT_TRUE(log.Contains("[GPC] FInish... isWon:True")) << level;
        log.Clear();
    }
}

TEST_F(BottleBotTest, WinsTenSeededRandomLevels) {
    engine::Random random(28);
    for (int i = 0; i < 10; ++i) {
        const int level = random.NextRange(5, 300);
        std::string trace;
        EXPECT_TRUE(PlayLevel(level, trace)) << "level " << level << ":" << trace;
        EXPECT_EQ(World().CurrentSceneType(), bottle_flip::WorldControl::SceneType::Random);
    }
}

} // namespace
