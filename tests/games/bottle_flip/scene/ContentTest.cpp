// The shipped content: rooms.json, RandomLevels.json and the catalogue, each
// checked against what the game needs of it.
#include "tests/games/bottle_flip/scene/BottleBot.h"

#include "games/bottle_flip/core/CatalogueData.h"
#include "games/bottle_flip/core/RandomLevelsData.h"
#include "games/bottle_flip/core/RandomLevelsGenerator.h"
#include "games/bottle_flip/core/RoomBuilder.h"
#include "games/bottle_flip/core/RoomsData.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using bottle_flip::RoomLayout;

const bottle_flip::RoomsCatalogue& Catalogue() {
    static const bottle_flip::RoomsCatalogue catalogue = [] {
        auto loaded = bottle_flip::RoomsCatalogue::Load();
        EXPECT_TRUE(loaded.has_value());
        return loaded.value_or(bottle_flip::RoomsCatalogue{});
    }();
    return catalogue;
}

std::vector<const RoomLayout*> AllRooms() {
    const auto& c = Catalogue();
    std::vector<const RoomLayout*> rooms{&c.empty, &c.finish};
    for (const RoomLayout& r : c.levels)
        rooms.push_back(&r);
    for (const RoomLayout& r : c.pool)
        rooms.push_back(&r);
    return rooms;
}

// A level as the world lays it out: empty, its rooms, a finish room when the
// last has no finish, empty; the bottle starts at the first room's spawn.
bool LevelIsPlayable(const std::vector<const RoomLayout*>& rooms, std::string& where) {
    const auto& c = Catalogue();
    std::vector<const RoomLayout*> laid{&c.empty};
    laid.insert(laid.end(), rooms.begin(), rooms.end());
    if (!rooms.back()->finish)
        laid.push_back(&c.finish);
    laid.push_back(&c.empty);
    std::vector<bottle_bot::WindZone> winds;
    const auto tops = bottle_bot::TopsOf(laid, &winds);
    int failed = -1;
    const bool ok = bottle_bot::ChainReaches(tops, c.empty.length + rooms.front()->spawn.x, &failed, winds);
    if (!ok && failed >= 0)
        where = "from the top at x " + std::to_string(tops[static_cast<std::size_t>(failed)].x0) + " to " +
                std::to_string(tops[static_cast<std::size_t>(failed)].x1);
    return ok;
}

TEST(BottleContentTest, TheCatalogueHasTheRoomsTheGameNeeds) {
    const auto& c = Catalogue();
    EXPECT_EQ(c.levels.size(), 5u);
    EXPECT_GE(c.pool.size(), 10u);
    EXPECT_TRUE(c.finish.finish.has_value());
    EXPECT_FALSE(c.empty.canBeSpawnRoom);
}

TEST(BottleContentTest, EveryRoomHasItsAnchorsAndTheStandardEntryAndExit) {
    const float h = Catalogue().standardHeight;
    for (const RoomLayout* room : AllRooms()) {
        SCOPED_TRACE(room->name);
        ASSERT_FALSE(room->furniture.empty());
        EXPECT_GT(room->length, 0.0f); // the end lies right of the start
        EXPECT_FLOAT_EQ(room->furniture.front().x0, 0.0f);
        EXPECT_FLOAT_EQ(room->furniture.front().top, h);
        EXPECT_FLOAT_EQ(room->furniture.back().x1, room->length);
        EXPECT_FLOAT_EQ(room->furniture.back().top, h);
        EXPECT_FLOAT_EQ(room->spawn.y, room->furniture.front().top);
        float lastX = room->spawn.x;
        for (const engine::Vector2& save : room->savePoints) {
            EXPECT_GT(save.x, lastX); // rising in x
            EXPECT_LT(save.x, room->length);
            lastX = save.x;
            // Each save point stands on a top.
            EXPECT_TRUE(std::any_of(room->furniture.begin(), room->furniture.end(), [&](const auto& box) {
                return save.x > box.x0 + 0.3f && save.x < box.x1 - 0.3f && std::abs(save.y - box.top) < 1e-4f;
            })) << save.x;
        }
        if (room->finish) {
            EXPECT_TRUE(room->finish->x > 0.0f && room->finish->x < room->length);
        }
        for (std::size_t i = 1; i < room->furniture.size(); ++i)
            EXPECT_GE(room->furniture[i].x0, room->furniture[i - 1].x1);
    }
}

TEST(BottleContentTest, EveryRoomBuildsWithItsFloorOnGround) {
    engine::Engine engine;
    for (const RoomLayout* room : AllRooms()) {
        bottle_flip::RoomDef* def = bottle_flip::RoomBuilder::Build(*room, nullptr);
        SCOPED_TRACE(room->name);
        ASSERT_TRUE(def->startPoint && def->endPoint && def->spawnPoint);
        EXPECT_GT(def->EndPointPos().x, def->startPoint->position().x);
        EXPECT_EQ(def->savePoints.size(), room->savePoints.size());
        EXPECT_EQ(static_cast<bool>(def->finishPos), room->finish.has_value());
        engine::Transform* floor = def->transform()->Find("Floor");
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->gameObject()->layer(), engine::LayerMask::NameToLayer("Ground"));
    }
}

TEST(BottleContentTest, EveryHandMadeLevelAndEveryRandomLineIsWithinTwoKickFlights) {
    const auto& c = Catalogue();
    std::string where;
    for (const RoomLayout& room : c.levels)
        EXPECT_TRUE(LevelIsPlayable({&room}, where)) << room.name << ": " << where;
    const auto levels = bottle_flip::RandomLevelsData::Load(static_cast<int>(c.pool.size()));
    for (std::size_t n = 0; n < levels.size(); ++n) {
        std::vector<const RoomLayout*> rooms;
        for (int index : levels[n].roomsIndexes)
            rooms.push_back(&c.pool[static_cast<std::size_t>(index)]);
        ASSERT_FALSE(rooms.empty()) << "line " << n;
        EXPECT_TRUE(LevelIsPlayable(rooms, where)) << "line " << n << ": " << where;
    }
    // Every pair of pool rooms joins.
    for (const RoomLayout& a : c.pool)
        for (const RoomLayout& b : c.pool)
            EXPECT_TRUE(LevelIsPlayable({&a, &b}, where)) << a.name << " then " << b.name << ": " << where;
}

TEST(BottleContentTest, RandomLevelsHasThreeHundredCompactLinesTheGeneratorMakesAgain) {
    engine::LogCapture log;
    const auto asset = engine::Resources::Load("bottle_flip/RandomLevels.json");
    ASSERT_TRUE(asset);
    const auto& c = Catalogue();
    const auto levels = bottle_flip::RandomLevelsData::Parse(asset->text(), static_cast<int>(c.pool.size()));
    ASSERT_EQ(levels.size(), 300u);
    EXPECT_FALSE(log.Contains("RandomLevels: line"));
    std::string expected;
    for (const auto& level : bottle_flip::RandomLevelsGenerator::Generate(c.pool)) {
        EXPECT_GE(level.roomsIndexes.size(), 2u);
        EXPECT_LE(level.roomsIndexes.size(), 5u);
        expected += bottle_flip::RandomLevelsData::ToLine(level) + "\n";
    }
    EXPECT_EQ(asset->text(), expected);
    EXPECT_EQ(asset->text().find(' '), std::string::npos);
}

TEST(BottleContentTest, TwentySevenBottlesInTheirGroupsAndEightLevelColours) {
    const auto bottles = bottle_flip::CatalogueData::LoadBottles();
    ASSERT_EQ(bottles.size(), 27u);
    std::map<bottle_flip::EBottleGroupType, int> groups;
    int social = 0;
    std::vector<bool> seen(27, false);
    for (const auto& b : bottles) {
        ++groups[b.group];
        social += b.instagram;
        seen[static_cast<std::size_t>(b.type)] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 27);
    EXPECT_EQ(groups[bottle_flip::EBottleGroupType::Special], 3);
    EXPECT_GT(groups[bottle_flip::EBottleGroupType::ForCurrency], 0);
    EXPECT_GT(groups[bottle_flip::EBottleGroupType::ForAds], 0);
    EXPECT_EQ(social, 2);
    EXPECT_EQ(bottle_flip::CatalogueData::LoadLevelColors().configColors.size(), 8u);
}

} // namespace
