// The field's source: the level's map, or the generator when it has none or
// its map is refused; shipped-format maps from a folder of our own.
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/field/GridBuilder.h"
#include "games/maze_paint/field/ObrintGrid.h"

#include "engine/services/Resources.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace maze_paint;
namespace fs = std::filesystem;

struct MapFolderTest : MazeFixture {
    fs::path saved = engine::Resources::Root();
    fs::path dir;
    MapFolderTest() {
        char pattern[] = "/tmp/minigames-mazemaps-XXXXXX";
        dir = mkdtemp(pattern);
        fs::create_directories(dir / "maze_paint" / "levels");
        engine::Resources::SetRoot(dir);
    }
    ~MapFolderTest() override {
        engine::Resources::SetRoot(saved);
        fs::remove_all(dir);
    }
    void FirstMap(const std::string& data, const std::string& encoding) {
        std::ofstream(dir / "maze_paint" / "levels" / "first-001.tmx")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
               "width=\"5\" height=\"3\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n <tileset firstgid=\"1\" "
               "source=\"maze.tsx\"/>\n <layer id=\"1\" name=\"Tile Layer 1\" width=\"5\" height=\"3\">\n  <data "
            << encoding << ">\n"
            << data << "\n</data>\n </layer>\n</map>\n";
    }
};

TEST_F(MapFolderTest, ATiledCsvMapPlaysABase64OneIsRefused) {
    FirstMap("0,0,0,0,0,\n0,1,1,1,0,\n0,0,0,0,0", "encoding=\"csv\"");
    StartGame();
    EXPECT_TRUE(engine::GameObject::Find("Grid first-001"));
    EXPECT_EQ(ObrintGrid::GetInstance()->fieldSizeX, 5);

    FirstMap("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "encoding=\"base64\" compression=\"zlib\"");
    engine::DestroyImmediate(engine::GameObject::Find("_DataManager")); // the catalogue reads the folder anew
    engine.LoadSceneNow("_GameScene");
    engine.StepFrames(2);
    EXPECT_TRUE(log.Contains("Level map 'first-001' refused: data encoding 'base64' is not CSV"));
    EXPECT_TRUE(log.Contains("Level generated with seed "));
    const int seed = engine::FindObjectOfType<GridBuilder>()->UsedSeed;
    EXPECT_TRUE(engine::GameObject::Find(engine::Str("Grid generated ", seed)));
}

TEST_F(MazeFixture, TheGeneratorSeedAndItsLimit) {
    engine.RegisterScene("Builder", [] {});
    engine.LoadSceneNow("Builder");
    engine::GameObject* object = engine::GameObject::Create("Grid");
    auto* grid = object->AddComponent<ObrintGrid>();
    auto* builder = object->AddComponent<GridBuilder>();
    builder->grid = grid;
    builder->MAX_SEED = 50;
    builder->GenerateGrid(nullptr, EFieldRotation::_360);
    EXPECT_TRUE(log.Contains("Max seed too small!!!"));
    EXPECT_LT(builder->UsedSeed, 100);
    EXPECT_EQ(builder->PredefinedSeed, builder->UsedSeed);
    EXPECT_EQ(object->name, engine::Str("Grid generated ", builder->UsedSeed));
    EXPECT_EQ(grid->fieldSizeX, 20);
    EXPECT_EQ(grid->fieldSizeY, 15);
    // A pinned seed gives the same field.
    builder->UsePredefinedSeed = true;
    builder->PredefinedSeed = 7;
    TileDataArray a = builder->GenerateTileDataFromAlgorithm();
    TileDataArray b = builder->GenerateTileDataFromAlgorithm();
    EXPECT_EQ(a, b);
    EXPECT_EQ(builder->UsedSeed, 7);
}

} // namespace
