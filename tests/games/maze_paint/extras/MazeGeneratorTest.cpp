// The stand-alone cube maze and the demonstration components, each in a
// scene of its own that the program does not list.
#include "games/maze_paint/extras/DemoRewardedAds.h"
#include "games/maze_paint/extras/DemoTimeOfDay.h"
#include "games/maze_paint/extras/MazeGenerator.h"
#include "games/maze_paint/extras/SoftBodyPrototype.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LayerMask.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <sstream>

namespace {

using maze_paint::MazeGenerator;
using engine::GameObject;

struct CubeMazeTest : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    CubeMazeTest() { engine::LogSettings::SetForced(true); }

    // Returns the generator after one frame, when the maze has been built. Tests call this
    // repeatedly under one scene name, so each registration has to take the place of the last.
    // Don't use a returned reference after another Build, because loading the scene again replaces
    // the object.
    MazeGenerator& Build(int width, int height, int seed) {
        engine.RegisterScene("CubeMaze", [=] {
            GameObject* object = GameObject::Create("CubeMaze");
            // Away from the origin, so that a cube placed relative to the generator would show up
            // in the position check.
            object->transform()->SetPosition({100.0f, 0.0f, 0.0f});
            auto* generator = object->AddComponent<MazeGenerator>();
            // Size and seed are set while the scene is being built, before the generator's first
            // frame uses them. A fixed seed makes a failing maze repeatable.
            generator->width = width;
            generator->height = height;
            generator->rnd.Reseed(seed);
        });
        engine.LoadSceneNow("CubeMaze");
        engine.StepFrames(1);
        return *GameObject::Find("CubeMaze")->GetComponent<MazeGenerator>();
    }
    // The newline that ends the maze text gives no extra empty line, because getline stops at the
    // end of the input.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(CubeMazeTest, ThreeByThreeIsOneCellInEightCubes) {
    MazeGenerator& maze = Build(3, 3, 1);
    EXPECT_EQ(maze.MazeString, "XXX\nX0X\nXXX\n");
    // Only walls become cubes: nine cells less one path cell leave eight.
    EXPECT_EQ(maze.transform()->childCount(), 8);
    ASSERT_EQ(maze.pathMazes.size(), 1u);
    // Path cell (x, y) is kept as (x, 0, y), flat on the ground plane.
    EXPECT_EQ(maze.pathMazes[0], engine::Vector3(1, 0, 1));
    EXPECT_TRUE(log.Contains("Maze Generated ..."));
    EXPECT_TRUE(log.Contains("XXX\nX0X\nXXX\n"));
    EXPECT_EQ(MazeGenerator::Instance(), &maze);
    // Cubes keep their world places (x, 0, y) under the moved generator.
    GameObject* corner = maze.transform()->GetChild(0)->gameObject();
    EXPECT_EQ(corner->transform()->position(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(corner->GetComponent<engine::BoxCollider>());
}

TEST_F(CubeMazeTest, EveryPathCellIsReachableAndCorridorsAreOneCellWide) {
    struct Size {
        int width, height;
    };
    // Odd and even, square and oblong sizes are mixed, so that swapped width and height or a wrong
    // far border can't pass unseen.
    for (Size size : {Size{5, 5}, Size{7, 4}, Size{11, 15}, Size{21, 21}, Size{4, 9}}) {
        for (int seed : {1, 2, 77, 1234}) {
            SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height << ", seed " << seed);
            MazeGenerator& maze = Build(size.width, size.height, seed);
            std::vector<std::string> lines = Lines(maze.MazeString);
            // The text has one line for each x and one character for each y, so the width counts
            // lines and the height counts characters.
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(size.width));
            for (const std::string& line : lines)
                EXPECT_EQ(line.size(), static_cast<std::size_t>(size.height));
            int paths = 0;
            for (int x = 0; x < size.width; ++x)
                for (int y = 0; y < size.height; ++y) {
                    bool path = maze.Maze[x][y] == 0;
                    EXPECT_EQ(lines[x][y], path ? '0' : 'X');
                    paths += path ? 1 : 0;
                    if (path) {
                        // Cells with two even coordinates stay walls. Each two by two block holds
                        // exactly one such cell, so no block can be all path, and corridors can't
                        // grow wider than one cell.
                        EXPECT_FALSE(x % 2 == 0 && y % 2 == 0) << x << ", " << y;
                        EXPECT_TRUE(x > 0 && y > 0 && x < size.width - 1 && y < size.height - 1) << "border stays wall";
                    }
                }
            EXPECT_EQ(maze.pathMazes.size(), static_cast<std::size_t>(paths));
            // Every cell is either a path or a cube: a 5 x 5 maze with 7 path cells, say, would
            // have 18 children.
            EXPECT_EQ(maze.transform()->childCount(), size.width * size.height - paths);
            // Breadth-first from (1, 1) over path cells.
            std::vector<std::vector<bool>> seen(size.width, std::vector<bool>(size.height));
            std::queue<MazeGenerator::Cell> open;
            open.push({1, 1});
            // Cells are marked when they are queued, not when they are taken out. A cell next to
            // two open ones would otherwise be queued and counted twice.
            seen[1][1] = true;
            int reached = 0;
            while (!open.empty()) {
                MazeGenerator::Cell c = open.front();
                open.pop();
                ++reached;
                for (const MazeGenerator::Cell& o : maze.offsets) {
                    MazeGenerator::Cell n = c + o;
                    // The bounds test has to stay first, as it guards the indexing that follows.
                    if (maze.IsInside(n) && maze.Maze[n.x][n.y] == 0 && !seen[n.x][n.y]) {
                        seen[n.x][n.y] = true;
                        open.push(n);
                    }
                }
            }
            // As many cells reached as counted means that no path is cut off from (1, 1).
            EXPECT_EQ(reached, paths);
        }
    }
}

TEST_F(CubeMazeTest, ASizeOfTwoBuildsNothing) {
    for (auto [width, height] : {std::pair{2, 5}, std::pair{5, 2}, std::pair{0, 0}}) {
        // Cleared each round, so that the message of an earlier size can't satisfy the check for
        // this one.
        log.Clear();
        MazeGenerator& maze = Build(width, height, 3);
        EXPECT_TRUE(log.Contains("Width and Height must be greater than 2 to make a maze")) << width << "x" << height;
        EXPECT_EQ(maze.transform()->childCount(), 0);
        EXPECT_TRUE(maze.MazeString.empty());
        EXPECT_FALSE(log.Contains("Maze Generated ..."));
    }
}

TEST(DemoRewardedAdsTest, OnlyTheRewardAnswersLog) {
    engine::Engine engine;
    engine::LogCapture log;
    engine::LogSettings::SetForced(true);
    engine.RegisterScene("DemoRewardedAds",
                         [] { GameObject::Create("DemoRewardedAds")->AddComponent<maze_paint::DemoRewardedAds>(); });
    engine.LoadSceneNow("DemoRewardedAds");
    engine.StepFrames(1);
    auto* demo = GameObject::Find("DemoRewardedAds")->GetComponent<maze_paint::DemoRewardedAds>();
    // Drops whatever was logged while the scene started, so that only the four calls below are
    // judged.
    log.Clear();
    demo->ShowRewardedAd();
    demo->OnRewardedAdLoaded();
    demo->OnRewardedAdFailedToLoad();
    demo->OnRewardedAdClosed();
    EXPECT_FALSE(log.Contains("DemoRewardedAds"));
    demo->adShouldReward();
    demo->adShouldNotReward();
    EXPECT_TRUE(log.Contains("DemoRewardedAds::adShouldReward !"));
    EXPECT_TRUE(log.Contains("DemoRewardedAds::adShouldNotReward !"));
}

} // namespace

namespace {

// The cycle lasts 4 s and starts at noon with the light's own intensity and angle. After 2 s, half
// the cycle, the intensity is 0 and the pitch -10 degrees, which reads back as 350. After 2 more
// seconds the starting values return, while the turn about y stays at 30 throughout.
TEST(DemoTimeOfDayTest, NoonToMidnightAndBack) {
    engine::Engine engine;
    engine::Ref<engine::Light> sun;
    engine.RegisterScene("TimeOfDay", [&sun] {
        GameObject* object = GameObject::Create("Sun");
        object->transform()->SetRotation(engine::Quaternion::Euler(50.0f, 30.0f, 0.0f));
        sun = object->AddComponent<engine::Light>();
        sun->intensity = 0.8f;
        auto* cycle = object->AddComponent<maze_paint::DemoTimeOfDay>();
        cycle->light = sun;
        cycle->cycleDuration = 4.0f;
        cycle->minAngle = -10.0f;
        // This one gets no light and is expected to have switched itself off after the first
        // frame.
        GameObject::Create("Unlit")->AddComponent<maze_paint::DemoTimeOfDay>();
    });
    engine.LoadSceneNow("TimeOfDay");
    engine.StepFrames(1);
    EXPECT_FALSE(GameObject::Find("Unlit")->GetComponent<maze_paint::DemoTimeOfDay>()->enabled());
    EXPECT_NEAR(sun->intensity, 0.8f, 0.01f);
    engine.StepSeconds(2.0f);
    EXPECT_NEAR(sun->intensity, 0.0f, 0.01f);
    EXPECT_NEAR(sun->transform()->eulerAngles().x, 350.0f, 0.5f) << "-10 degrees at midnight";
    EXPECT_NEAR(sun->transform()->eulerAngles().y, 30.0f, 0.5f);
    EXPECT_NEAR(engine::RenderSystem::Get().ambient, 0.0f, 0.01f);
    engine.StepSeconds(2.0f);
    EXPECT_NEAR(sun->intensity, 0.8f, 0.01f);
    EXPECT_NEAR(sun->transform()->eulerAngles().x, 50.0f, 0.5f);
}

} // namespace

namespace {

struct SoftBodyTest : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    engine::Ref<maze_paint::SoftBodyPrototype> jelly;
    engine::Ref<GameObject> area;

    SoftBodyTest() {
        engine::LogSettings::SetForced(true);
        engine::LayerMask::SetLayerName(9, "Play Area");
        engine.RegisterScene("SoftBody", [this] {
            GameObject* floor = GameObject::Create("Floor");
            floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
            floor->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
            area = GameObject::Create("PlayArea");
            area->SetLayer(9);
            auto* bounds = area->AddComponent<engine::BoxCollider>();
            bounds->SetSize({20.0f, 20.0f, 20.0f});
            bounds->SetIsTrigger(true);
            GameObject* object = GameObject::Create("Jelly");
            object->transform()->SetPosition({0.0f, 2.0f, 0.0f});
            auto* body = object->AddComponent<engine::Rigidbody>();
            // Gravity and contacts don't move a kinematic body, so the fall seen in the tests
            // comes from the jelly's own simulation.
            body->SetIsKinematic(true);
            // A little larger than the hull: the point masses keep their radius off the floor.
            auto* trigger = object->AddComponent<engine::BoxCollider>();
            trigger->SetIsTrigger(true);
            trigger->SetSize({1.3f, 1.3f, 1.3f});
            jelly = object->AddComponent<maze_paint::SoftBodyPrototype>();
            // Equal limits fix the wait before a jump at half a second, whatever is drawn between
            // them.
            jelly->JumpWaitMin = jelly->JumpWaitMax = 0.5f;
        });
        engine.LoadSceneNow("SoftBody");
        engine.StepFrames(1);
    }
    // The lowest point mass shows whether the body sinks into the floor, which the height of its
    // centre would hide.
    float Lowest() {
        float low = 1e9f;
        for (const auto& p : jelly->points)
            low = std::min(low, p.position.y);
        return low;
    }
};

TEST_F(SoftBodyTest, FallsLandsKeepsItsVolumeAndJumps) {
    float y = jelly->transform()->position().y;
    engine.StepSeconds(0.3f);
    EXPECT_LT(jelly->transform()->position().y, y) << "it falls";
    float highest = 0.0f;
    // A pending jump is taken as the sign of landing. Heights count only from then on, so the fall
    // from y = 2 can't pass for a jump.
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        engine.StepFrames(1);
        EXPECT_GT(Lowest(), -0.1f) << "held up by the floor";
        landed |= jelly->JumpPending();
        if (landed)
            highest = std::max(highest, jelly->transform()->position().y);
    }
    EXPECT_TRUE(landed);
    EXPECT_GT(highest, 1.0f) << "the jump lifts it off the floor";
    // A soft body may be squeezed or stretched, so volumes from 0.65 to 1.35 pass.
    EXPECT_NEAR(jelly->Volume(), 1.0f, 0.35f);
    EXPECT_FALSE(log.Contains("respawned"));
}

TEST_F(SoftBodyTest, LeavingThePlayAreaOrBreakingDownRespawns) {
    engine.StepSeconds(0.5f);
    // The area moves instead of the jelly. Its box now spans x from 90 to 110, which leaves the
    // jelly outside.
    area->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    engine.StepFrames(3);
    EXPECT_TRUE(log.Contains("(no parent)>Jelly left the play area, and will be respawned"));
    // With the area back in place, leaving it can't be the cause of the second respawn.
    area->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    engine.StepFrames(3);
    // One NaN in a single point has to be enough to trigger the respawn, and the loop at the end
    // checks that no point still carries it.
    jelly->points[3].velocity.x = std::nanf("");
    engine.StepFrames(2);
    EXPECT_TRUE(log.Contains("(no parent)>Jelly simulation destabilized, NaN detected, and will be respawned"));
    // The start height is 2, so a jelly only a few frames into its new fall is still above 1.5.
    EXPECT_GT(jelly->transform()->position().y, 1.5f) << "back near the start";
    for (const auto& p : jelly->points)
        EXPECT_TRUE(std::isfinite(p.velocity.x));
}

} // namespace
