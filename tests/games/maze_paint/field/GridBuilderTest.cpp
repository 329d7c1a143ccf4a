// The field's source: the level's map, or the generator when it has none or
// its map is refused; shipped-format maps from a folder of our own.
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/field/GridBuilder.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/levels/LevelSolver.h"

#include "engine/services/Resources.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace maze_paint;
namespace fs = std::filesystem;

// Points the process-wide resource root at a fresh temporary folder for the length of one test.
// The old root is put back before the folder is deleted, so the root never names a folder that is
// gone.
struct MapFolderTest : MazeFixture {
    // A member initializer runs before the constructor body, so this holds the old root before
    // SetRoot replaces it.
    fs::path saved = engine::Resources::Root();
    fs::path dir;
    MapFolderTest() {
        // mkdtemp overwrites the six X's in its argument, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/minigames-mazemaps-XXXXXX";
        dir = mkdtemp(pattern);
        fs::create_directories(dir / "maze_paint" / "levels");
        engine::Resources::SetRoot(dir);
    }
    ~MapFolderTest() override {
        engine::Resources::SetRoot(saved);
        fs::remove_all(dir);
    }
    // Writes or overwrites the one map file. The header is fixed at 5 x 3, so data must hold three
    // rows of five values to be playable, and encoding goes in raw as the attributes of the data
    // element. The stream is a temporary that closes at the end of the statement, so the file is
    // complete when the caller goes on.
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
    // The seed is drawn at run time, so it is read from the builder and then looked for in the
    // grid's name.
    const int seed = engine::FindObjectOfType<GridBuilder>()->UsedSeed;
    EXPECT_TRUE(engine::GameObject::Find(engine::Str("Grid generated ", seed)));
}

TEST_F(MazeFixture, TheGeneratorSeedAndItsLimit) {
    // An empty scene: grid and builder are put together by hand, which lets the limit be set
    // before anything is generated.
    engine.RegisterScene("Builder", [] {});
    engine.LoadSceneNow("Builder");
    engine::GameObject* object = engine::GameObject::Create("Grid");
    auto* grid = object->AddComponent<ObrintGrid>();
    auto* builder = object->AddComponent<GridBuilder>();
    builder->grid = grid;
    // A limit of 50 gets a log line, yet a field is still generated. The seed is only expected to
    // be below 100, not below 50.
    builder->MAX_SEED = 50;
    // With no map given the builder takes the generator's path, and _360 keeps the 20 x 15 size
    // unswapped.
    builder->GenerateGrid(nullptr, EFieldRotation::_360);
    EXPECT_TRUE(log.Contains("Max seed too small!!!"));
    EXPECT_LT(builder->UsedSeed, 100);
    // A freely drawn seed is written back to PredefinedSeed, so the same field can be pinned
    // later. A pinned seed is left as set, even when another one is used: below it stays 7 while
    // UsedSeed is 8.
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
    EXPECT_EQ(builder->UsedSeed, 8); // seed 7's field traps the ball; 8 is the next
    EXPECT_EQ(builder->PredefinedSeed, 7);
}

// Runs the bare generator beside the builder for every seed below the limit. The bare one shows
// which seeds trap the ball, and the builder must still return a solvable field for each of them.
TEST_F(MazeFixture, EveryDrawableSeedGivesALevelThatCanBeFinished) {
    GridBuilder builder;
    builder.UsePredefinedSeed = true;
    int trapped = -1;
    for (int seed = 0; seed < builder.MAX_SEED; ++seed) {
        GridGenerator raw;
        TileDataArray plain = TileDataArray::Walls(builder.gen_width, builder.gen_height);
        // Uses the builder's own settings, so plain is the field for this seed before the builder
        // has passed anything over.
        raw.Generate(seed, builder.gen_minLength, builder.gen_maxLength, builder.gen_maxLength, builder.gen_targetEdges,
                     plain);
        // Keeps the first trapping seed only; -1 means none has been found yet.
        if (trapped < 0 && !LevelSolver::Check(plain).solvable)
            trapped = seed;
        builder.PredefinedSeed = seed;
        TileDataArray tiles = builder.GenerateTileDataFromAlgorithm();
        const LevelSolver::Report report = LevelSolver::Check(tiles);
        ASSERT_TRUE(report.solvable) << "seed " << seed << " (used " << builder.UsedSeed << "): " << report.problem;
    }
    // The generator alone does trap the ball on some seeds; the builder passes them over, saying so.
    ASSERT_GE(trapped, 0);
    // These lines were logged in the loop above, when it reached the trapping seed.
    EXPECT_TRUE(log.Contains(engine::Str("Generated level with seed ", trapped, " can't be finished")));
    EXPECT_TRUE(log.Contains(engine::Str("trying seed ", trapped + 1)));
    builder.PredefinedSeed = trapped;
    builder.GenerateTileDataFromAlgorithm();
    EXPECT_NE(builder.UsedSeed, trapped);
    EXPECT_TRUE(log.Contains(engine::Str("Level generated with seed ", builder.UsedSeed)));
}

TEST(GridBuilderSources, TheCsvLayoutAndTheTestMaze) {
    GridBuilder builder;
    builder.readCSV = true;
    // Mixes a leading blank line, a CRLF ending, spaces round a value and a blank line in the
    // middle; four rows must remain. In this layout 0 is floor, 1 is wall and 2 is a wall record
    // with the gem flag, unlike Tiled maps, where any non-zero value is floor.
    builder.csvSource = std::make_shared<engine::TextAsset>("alt", "\n1,1,1,1\r\n1,0,2,1\n1, 0 ,0,1\n\n1,1,1,1\n");
    TileDataArray tiles = builder.GenerateTileDataFromCSV();
    ASSERT_EQ(tiles.Width(), 4);
    ASSERT_EQ(tiles.Height(), 4);
    EXPECT_TRUE(tiles.At(1, 2).IsFree); // the second line is the row under the top one
    EXPECT_FALSE(tiles.At(2, 2).IsFree);
    EXPECT_TRUE(tiles.At(2, 2).SpawnWithGem);
    EXPECT_TRUE(tiles.At(1, 1).IsFree && tiles.At(2, 1).IsFree);
    EXPECT_FALSE(tiles.At(0, 3).IsFree || tiles.At(3, 0).IsFree);
    EXPECT_EQ(tiles.At(3, 0).xPos, 3);

    builder.gen_width = 6;
    builder.gen_height = 5;
    TileDataArray maze = TileDataArray::Walls(6, 5);
    builder.GenerateTestMaze(maze);
    int floor = 0;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y)
            floor += maze.At(x, y).IsFree;
    // The 6 x 5 field has 4 * 3 = 12 cells inside its outer ring, and the one at (3, 3) stays
    // wall, which leaves 11.
    EXPECT_EQ(floor, 4 * 3 - 1);
    EXPECT_FALSE(maze.At(3, 3).IsFree || maze.At(0, 1).IsFree);
}

} // namespace
