// Levels built from room data: room lists, chaining, markers, the title, the
// kind a restart rebuilds, the revive point, and the "RandomLevels" lines.
#include "games/bottle_flip/core/WorldControl.h"
#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/RandomLevelsData.h"
#include "games/bottle_flip/core/RoomBuilder.h"
#include "games/bottle_flip/core/RoomDef.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using bottle_flip::RandomLevel;
using bottle_flip::RandomLevelsData;
using bottle_flip::RoomLayout;
using bottle_flip::WorldControl;
using engine::Vector3;

// Builds the room description that Build() hands to RoomBuilder. The spawn offset is the same in
// each room, so a room that starts at x has its spawn at x + 0.8. A finish, when asked for, sits
// one unit before the end: x = 9 in a room 10 long.
RoomLayout Layout(const std::string& name, float length, bool finish, std::vector<engine::Vector2> saves = {},
              bool spawnRoom = true) {
    RoomLayout layout;
    layout.name = name;
    layout.length = length;
    layout.spawn = {0.8f, 1.0f};
    layout.savePoints = std::move(saves);
    if (finish)
        layout.finish = engine::Vector2(length - 1.0f, 1.0f);
    layout.canBeSpawnRoom = spawnRoom;
    layout.furniture = {{0.0f, length, 1.0f}};
    return layout;
}

// Gives each test its own engine, with a "World" scene filled by Build(). A test sets the random
// levels with Lines(), lays out rooms with BuildLevel(), and reads the result through Names(),
// Finishes() and world->Rooms(). The two raw pointers are null until Build() has run and refer to
// components held by their game objects.
struct WorldControlTest : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    WorldControl* world = nullptr;
    bottle_flip::BottleControl* bottle = nullptr;

    WorldControlTest() {
        engine::LogSettings::SetForced(true);
        // Settings live in memory and the GameData instance is dropped before the scene loads, so
        // a level number left by an earlier test cannot decide what this one builds.
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        bottle_flip::GameData::ForgetInstance();
        engine.RegisterScene("World", [this] { Build(); });
        engine.LoadSceneNow("World");
        engine.StepFrames(1);
    }

    // Puts the templates under an inactive parent, so they stay inactive in the scene while the
    // world is built from them. Each template has its own name, which lets Names() show where a
    // room came from.
    void Build() {
        engine::GameObject* templates = engine::GameObject::Create("Templates");
        templates->SetActive(false);
        engine::Transform* t = templates->transform();
        auto pool = std::make_shared<bottle_flip::RandomRooms>();
        // Pool: 0 and 1 end with a finish; 2 has none; 3 may hold no revive point.
        pool->templates.emplace_back(bottle_flip::RoomBuilder::Build(Layout("P0", 10.0f, true, {{4, 1}, {7, 1}}), t));
        // The order of these insertions fixes the index a level line uses: {1, 2, 0} asks for P1,
        // P2, P0. Reordering them changes the expected rooms in nearly every test below.
        pool->templates.emplace_back(bottle_flip::RoomBuilder::Build(Layout("P1", 8.0f, true), t));
        pool->templates.emplace_back(bottle_flip::RoomBuilder::Build(Layout("P2", 6.0f, false, {{2, 1}, {4, 1}}), t));
        pool->templates.emplace_back(bottle_flip::RoomBuilder::Build(Layout("P3", 6.0f, true, {}, false), t));
        engine::GameObject* titleTemplate = engine::GameObject::Create("Title", t);
        titleTemplate->transform()->SetPosition({0.0f, 5.0f, -2.0f});
        engine::GameObject* finishTemplate = engine::GameObject::Create("Finish", t);
        engine::GameObject* checkpoint = engine::GameObject::Create("Checkpoint", t);

        bottle = engine::GameObject::Create("Bottle")->AddComponent<bottle_flip::BottleControl>();
        world = engine::GameObject::Create("World")->AddComponent<WorldControl>();
        // Five hand-made rooms cover levels 0 to 4, so level 5 is the first one read from the
        // random lines.
        for (int i = 0; i < 5; ++i)
            world->roomsTemplates.emplace_back(
                bottle_flip::RoomBuilder::Build(Layout("Hand" + std::to_string(i), 12.0f, true), t));
        world->randomRooms = pool;
        world->emptyRoomTemplate =
            bottle_flip::RoomBuilder::Build(Layout("Empty", 4.0f, false, {}, false), t)->gameObject();
        world->finishRoomTemplate = bottle_flip::RoomBuilder::Build(Layout("FinishRoom", 5.0f, true), t);
        world->finishTemplate = finishTemplate->transform();
        world->titleTemplate = titleTemplate->transform();
        world->CheckpointTemplate = checkpoint->transform();
    }

    // A line's position is its level number. Tests that want their own line at level 5 therefore
    // put five {0} lines in front of it.
    void Lines(std::vector<std::vector<int>> lines) {
        std::vector<RandomLevel> levels;
        for (auto& l : lines)
            levels.emplace_back(l);
        world->SetRandomLevels(levels);
    }
    // The level must be stored first, because SetupScene() takes the level to build from GameData.
    void BuildLevel(int level) {
        bottle_flip::GameData::Instance().CurrentLevel = level;
        world->SetupScene();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Built rooms are named "Room_" plus the layout name, so dropping five characters turns
        // "Room_P1" into "P1". A name shorter than five characters would make substr throw.
        for (const auto& room : world->Rooms())
            names.push_back(room->gameObject()->name.substr(5));
        return names;
    }
    int Finishes() const {
        int n = 0;
        // Looks at direct children only; each comparison adds 1 for a match and 0 otherwise.
        for (const auto& room : world->Rooms())
            for (int i = 0; i < room->transform()->childCount(); ++i)
                n += room->transform()->GetChild(i)->gameObject()->name == "Finish";
        return n;
    }
};

// The kind of level follows from its number, and an "Empty" room closes both ends of either kind.
TEST_F(WorldControlTest, RoomListsOfHandMadeAndRandomLevels) {
    Lines({{0}, {0}, {0}, {0}, {0}, {1, 2, 3, 0}, {0, 3, 1, 2}});
    struct Case {
        int level;
        std::vector<std::string> rooms;
        WorldControl::SceneType kind;
    };
    // Level 5 ends with P0, which has a finish of its own. Level 6 ends with P2, which has none,
    // so "FinishRoom" is added before the closing empty room.
    for (const Case& c :
         {Case{0, {"Empty", "Hand0", "Empty"}, WorldControl::SceneType::Regular},
          Case{4, {"Empty", "Hand4", "Empty"}, WorldControl::SceneType::Regular},
          Case{5, {"Empty", "P1", "P2", "P3", "P0", "Empty"}, WorldControl::SceneType::Random},
          Case{6, {"Empty", "P0", "P3", "P1", "P2", "FinishRoom", "Empty"}, WorldControl::SceneType::Random}}) {
        BuildLevel(c.level);
        EXPECT_EQ(Names(), c.rooms) << c.level;
        EXPECT_EQ(world->CurrentSceneType(), c.kind) << c.level;
        // P1 and P3 also describe a finish, but in the middle of a level they must not show one:
        // the count stays 1 however many such rooms are chained.
        EXPECT_EQ(Finishes(), 1) << c.level;
    }
}

// Checks the geometry of Empty, P1, P2, P0, Empty: each start point has to meet the end point of
// the room before it, in height as well as in x.
TEST_F(WorldControlTest, RoomsChainStartOnEndAndShowTheirSpawnMarkersFromTheThird) {
    Lines({{0}, {0}, {0}, {0}, {0}, {1, 2, 0}});
    BuildLevel(5);
    const auto& rooms = world->Rooms();
    ASSERT_EQ(rooms.size(), 5u);
    EXPECT_NEAR(rooms[0]->transform()->position().x, 0.0f, 1e-5f);
    for (std::size_t i = 1; i < rooms.size(); ++i) {
        EXPECT_NEAR(rooms[i]->startPoint->position().x, rooms[i - 1]->EndPointPos().x, 1e-4f) << i;
        EXPECT_NEAR(rooms[i]->startPoint->position().y, rooms[i - 1]->EndPointPos().y, 1e-4f) << i;
    }
    // P2 is the third room, so it starts after Empty (4) and P1 (8), at x = 12.
    EXPECT_NEAR(rooms[2]->startPoint->position().x, 4.0f + 8.0f, 1e-4f);
    EXPECT_TRUE(rooms[0]->spawnPoint->gameObject()->activeSelf());
    // The first playable room hides its marker, as the bottle already begins there.
    EXPECT_FALSE(rooms[1]->spawnPoint->gameObject()->activeSelf());
    for (std::size_t i = 2; i < rooms.size(); ++i)
        EXPECT_TRUE(rooms[i]->spawnPoint->gameObject()->activeSelf()) << i;
    // The bottle starts at the first room's spawn point; the title stands 1 to its right.
    const Vector3 start = rooms[1]->SpawnPointPos();
    EXPECT_EQ(world->LastCheckpoint(), start);
    ASSERT_NE(world->Title(), nullptr);
    // With Empty 4 long the bottle starts at x = 4.8, so the title stands at 5.8; its y and z come
    // unchanged from the template.
    EXPECT_EQ(world->Title()->position(), Vector3(start.x + 1.0f, 5.0f, -2.0f));
}

// RestartLevel() keeps the scene type of the last build instead of working it out again from the
// level number.
TEST_F(WorldControlTest, ARestartRebuildsTheKindLastBuilt) {
    Lines({{0}, {0}, {0}, {0}, {0}, {1, 2, 0}});
    BuildLevel(5);
    // Level 0 would be hand-made under SetupScene(), so a random result here can only come from
    // the remembered kind.
    bottle_flip::GameData::Instance().CurrentLevel = 0;
    world->RestartLevel();
    EXPECT_EQ(world->CurrentSceneType(), WorldControl::SceneType::Random);
    // Line 0 of the random levels, not hand-made level 0.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Empty", "P0", "Empty"}));
    // A clear leaves no room behind once the frame's destroy point has passed.
    engine.StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Room_Hand0"), nullptr);
}

// ReviveLevel() turns the bottle's x into a new LastCheckpoint(), looking in the bottle's room
// first and then in the rooms before it.
TEST_F(WorldControlTest, TheRevivePointIsTheSavePointBehindTheCrash) {
    // Empty [0,4] P0 [4,14] saves at 8 and 11, spawn 4.8; P2 [14,20] saves 16, 18, spawn 14.8;
    // P3 [20,26] no revive points; P1 [26,34] spawn 26.8.
    Lines({{0}, {0}, {0}, {0}, {0}, {0, 2, 3, 1}});
    struct Case {
        float x;
        float expected;
    };
    // At 12 the last save point passed is 11. At 6 none of P0's is passed, so its spawn at 4.8
    // serves. At 23 the bottle is in P3, which may not hold a revive point, so the search goes
    // back to P2's last save at 18. At 2 it is still in the opening empty room and gets the first
    // playable spawn, 4.8.
    for (Case c : {Case{12.0f, 11.0f}, Case{9.0f, 8.0f}, Case{6.0f, 4.8f}, Case{17.0f, 16.0f}, Case{19.0f, 18.0f},
                   Case{15.0f, 14.8f}, Case{23.0f, 18.0f}, Case{30.0f, 26.8f}, Case{4.5f, 4.8f}, Case{2.0f, 4.8f}}) {
        // Rebuilding for each case resets the checkpoint, which the previous revive has moved.
        BuildLevel(5);
        bottle->transform()->SetPosition({c.x, 1.5f, 0.0f});
        world->ReviveLevel();
        EXPECT_NEAR(world->LastCheckpoint().x, c.expected, 1e-4f) << "crash at " << c.x;
    }
}

// A line without room indexes cannot be built, so the level falls back to the last hand-made
// template, index 4 here, rather than leaving the world without a playable room.
TEST_F(WorldControlTest, ABadLineBuildsTheLastHandMadeRoom) {
    Lines({{0}, {0}, {0}, {0}, {0}, {}});
    BuildLevel(5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Empty", "Hand4", "Empty"}));
}

// The last level comes from whichever is longer, the hand-made list or the random lines. With 5
// rooms and 2 lines it is 5 - 1 = 4; with 300 lines it is 299.
TEST_F(WorldControlTest, TheLastLevelAndAStoredLevelBeyondIt) {
    Lines({{0}, {1}});
    EXPECT_EQ(world->LastLevel(), 4); // more hand-made levels than lines
    std::vector<std::vector<int>> many(300, std::vector<int>{1});
    Lines(many);
    EXPECT_EQ(world->LastLevel(), 299);
    // A stored level past the end is lowered to the last one, written back to GameData and logged
    // with its old number.
    BuildLevel(512);
    EXPECT_EQ(bottle_flip::GameData::Instance().CurrentLevel, 299);
    EXPECT_TRUE(log.Contains("stored level 512"));
    EXPECT_EQ(world->CurrentSceneType(), WorldControl::SceneType::Random);
}

// Parse() keeps one entry per line, even for a bad line, because dropping one would shift the
// number of each level after it.
TEST(RandomLevelsDataTest, LinesWithBomCrlfAndBadOnes) {
    engine::LogCapture log;
    // The first line carries a byte order mark and line endings are mixed; neither may spoil the
    // JSON of a good line.
    const std::string text = "\xEF\xBB\xBF{\"roomsIndexes\":[1,2]}\r\n"
                             "{\"roomsIndexes\":[3]}\n"
                             "not json\n"
                             "{\"roomsIndexes\":[]}\r\n"
                             "{\"roomsIndexes\":[0,12]}\n"
                             "{\"other\":1}\n"
                             "{\"roomsIndexes\":[0]}\n";
    // The second argument is the number of rooms available, so valid indexes run from 0 to 11 and
    // the 12 in the fifth line makes that whole line bad.
    const std::vector<RandomLevel> levels = RandomLevelsData::Parse(text, 12);
    ASSERT_EQ(levels.size(), 7u);
    EXPECT_EQ(levels[0].roomsIndexes, (std::vector<int>{1, 2}));
    EXPECT_EQ(levels[1].roomsIndexes, (std::vector<int>{3}));
    // The bad lines are, in order: no JSON, an empty list, an index out of range and a missing
    // key. Each becomes an empty entry.
    for (int bad : {2, 3, 4, 5}) {
        EXPECT_TRUE(levels[static_cast<std::size_t>(bad)].roomsIndexes.empty()) << bad;
        EXPECT_TRUE(log.Contains("line " + std::to_string(bad) + " ")) << bad;
    }
    EXPECT_EQ(levels[6].roomsIndexes, (std::vector<int>{0}));
    EXPECT_EQ(RandomLevelsData::ToLine(levels[0]), "{\"roomsIndexes\":[1,2]}");
    EXPECT_TRUE(RandomLevelsData::Parse("", 12).empty());
}

} // namespace

namespace {

// Save() and Parse() have to agree on the format: one JSON object per line, each line ended by a
// newline, in level order.
TEST(RandomLevelsDataTest, SavedLevelsReadBackAndAnUnwritableFolderFails) {
    engine::LogCapture log;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bottle_levels_save";
    std::filesystem::create_directories(folder);
    const std::vector<RandomLevel> levels{RandomLevel({12, 4, 27, 9}), RandomLevel({0})};
    ASSERT_TRUE(RandomLevelsData::Save(levels, folder));
    std::string text;
    std::string error;
    ASSERT_TRUE(engine::ReadTextFile(folder / "RandomLevels.json", text, error));
    EXPECT_EQ(text, "{\"roomsIndexes\":[12,4,27,9]}\n{\"roomsIndexes\":[0]}\n");
    // The limit of 30 lies above the largest saved index, 27, so neither line is rejected on
    // reading back.
    EXPECT_EQ(RandomLevelsData::Parse(text, 30).size(), 2u);
    std::filesystem::remove_all(folder);
    // The folder was removed just above, so this path has no parent. Save() reports false and logs
    // instead of creating the folders.
    EXPECT_FALSE(RandomLevelsData::Save(levels, folder / "missing" / "deeper"));
    EXPECT_TRUE(log.Contains("RandomLevels: cannot write"));
}

} // namespace
