// The level starts whatever order the scene makes its managers in.
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/field/GridBuilder.h"
#include "games/maze_paint/field/GridHelper.h"
#include "games/maze_paint/field/GridManager.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/field/Tile.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

using namespace maze_paint;
using engine::GameObject;

// Gives each order a scene of its own and expects a running level two frames after the load. A
// manager that needed another one while being created would fail in the orders where that one
// comes later.
TEST_F(MazeFixture, EveryCreationOrderOfTheManagersStartsTheLevel) {
    const std::array<std::function<void()>, 4> make = {
        [] { GameObject::Create("_GameConfig")->AddComponent<GameConfig>(); },
        [] { MazePaintScenes::FillCatalogue(*GameObject::Create("_DataManager")->AddComponent<DataManager>()); },
        [] { GameObject::Create("WorldManager")->AddComponent<WorldManager>(); },
        [] {
            // The grid's parts point at one another, so they are made and wired in one entry. What
            // varies is the order between the four entries, not the order inside one.
            GameObject* object = GameObject::Create("Grid");
            auto* grid = object->AddComponent<ObrintGrid>();
            object->AddComponent<GridHelper>()->grid = grid;
            grid->root = GameObject::Create("Root", object->transform())->transform();
            auto* builder = object->AddComponent<GridBuilder>();
            builder->grid = grid;
            object->AddComponent<GridManager>()->gridBuilder = builder;
        },
    };
    // next_permutation climbs through the orders and returns false after the last one, so it must
    // start from the sorted array to visit all 4 x 3 x 2 x 1 = 24.
    std::array<int, 4> order = {0, 1, 2, 3};
    int runs = 0;
    do {
        // The order is copied into the scene's function, because the loop goes on changing the
        // array. The makers can be shared by reference, as they outlive the loop.
        engine.RegisterScene(engine::Str("Order ", runs), [&make, order] {
            for (int i : order)
                make[i]();
        });
        // The kept managers of the last run go, as the hub's return path removes them.
        for (const char* kept : {"_GameConfig", "_DataManager"})
            if (GameObject* object = GameObject::Find(kept))
                engine::DestroyImmediate(object);
        // Load only after the removal above: a configuration or catalogue left from the last run
        // would already be there, and the order under test would mean little.
        engine.LoadSceneNow(engine::Str("Order ", runs));
        engine.StepFrames(2);
        // Puts the order into the failure messages, for example 2013 when the world manager comes
        // first.
        SCOPED_TRACE(engine::Str(order[0], order[1], order[2], order[3]));
        ASSERT_TRUE(World().IsGameLaunched());
        ASSERT_TRUE(GameObject::Find("Grid first-001"));
        ASSERT_TRUE(Player::HasInstance() && Player::GetInstance()->CurrentTile());
        EXPECT_TRUE(Player::GetInstance()->CurrentTile()->IsPainted);
        ++runs;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(runs, 24);
}

} // namespace
