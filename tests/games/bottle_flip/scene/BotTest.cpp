// The bot plays whole levels in the built scene, headless: every hand-made
// level and ten random ones drawn with a fixed seed.
#include "tests/games/bottle_flip/scene/BottleBot.h"
#include "tests/games/bottle_flip/scene/BottleSceneFixture.h"

#include "engine/core/Random.h"
#include "engine/physics3d/Rigidbody.h"

namespace {

struct BottleBotTest : BottleSceneFixture {
    // Plays the level from the menu; true when it is won. Like a player it
    // watches the bottle: it plans when the bottle stands, and plans the rest
    // of a flight that a prop (the toaster) started.
    bool PlayLevel(int level, std::string& trace) {
        static const auto catalogue = bottle_flip::RoomsCatalogue::Load();
        Start(level);
        engine.StepFrames(5);
        std::vector<bottle_bot::WindZone> winds;
        const std::vector<bottle_bot::Top> tops = bottle_bot::TopsOf(World(), *catalogue, &winds);
        bool started = false;
        int settled = 0;
        int secondKickIn = -1;
        int sinceKick = 100;
        float lastVy = 0.0f;
        auto plan = [&](float x, float y, int framesIn) {
            const int under = bottle_bot::TopUnder(tops, x, y);
            if (under < 0) {
                trace += " no top under x " + std::to_string(x);
                return false;
            }
            // On the last top the finish lies ahead on the same top.
            const std::size_t next = std::min(static_cast<std::size_t>(under + 1), tops.size() - 1);
            const auto p = bottle_bot::PlanFlight(x, y, tops[static_cast<std::size_t>(under)], tops[next], winds);
            if (p.kind == bottle_bot::Plan::None) {
                trace += " no flight from x " + std::to_string(x);
                return false;
            }
            trace += " " + std::to_string(x).substr(0, 5) + (p.kind == bottle_bot::Plan::Double ? "D" : "S") +
                     (framesIn > 0 ? "!" : "");
            secondKickIn = p.kind == bottle_bot::Plan::Double ? p.secondKickFrame - 1 - framesIn : -1;
            return true;
        };
        for (int frame = 0; frame < 60 * 90; ++frame) {
            if (Play().CurrentState() == PlayState::Finish)
                return Play().IsWon;
            if (secondKickIn == 0) {
                Play().Backdrop_PointerDown();
                sinceKick = 0;
            }
            if (secondKickIn >= 0)
                --secondKickIn;
            const float vy = Bottle().body->velocity().y;
            if (Bottle().IsInAir() && vy - lastVy > 5.0f && sinceKick > 1) {
                // Kicked by a prop about a frame ago.
                const engine::Vector3 at = BottlePosition();
                const float x = at.x - bottle_bot::VX / 60.0f;
                const int under = bottle_bot::TopUnder(tops, x, at.y - bottle_bot::HALF_HEIGHT);
                if (under >= 0 && !plan(x, tops[static_cast<std::size_t>(under)].y, 1))
                    return false;
            }
            lastVy = vy;
            settled = Bottle().IsInAir() ? 0 : settled + 1;
            if (settled >= 4) {
                const engine::Vector3 at = BottlePosition();
                if (!plan(at.x, at.y - bottle_bot::HALF_HEIGHT, 0))
                    return false;
                if (!started) {
                    Manager().StartGame(); // the start kicks once
                    started = true;
                } else {
                    Play().Backdrop_PointerDown();
                }
                sinceKick = 0;
                settled = 0;
            }
            ++sinceKick;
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
