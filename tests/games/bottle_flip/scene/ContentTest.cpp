// The shipped content: rooms.json, RandomLevels.json and the catalogue, each
// checked against what the game needs of it.
#include "tests/games/bottle_flip/scene/BottleBot.h"

#include "games/bottle_flip/core/CatalogueData.h"
#include "games/bottle_flip/core/RandomLevelsData.h"
#include "games/bottle_flip/core/RandomLevelsGenerator.h"
#include "games/bottle_flip/core/RoomBuilder.h"
#include "games/bottle_flip/core/RoomsData.h"
#include "games/bottle_flip/props/EffectProps.h"
#include "games/bottle_flip/props/PropFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using bottle_flip::RoomLayout;

// Checks the shipped data by walking the rooms of one catalogue, loaded on first use and shared by
// the tests. Whether a level can be played is worked out by the bot's flight planner, without
// running the physics: LevelIsPlayable lays the rooms end to end and ChainReaches looks for a
// flight from each top to the next. Other tests build the rooms as objects, feed the parser bad
// props, and compare the stored random levels with freshly generated ones.
const bottle_flip::RoomsCatalogue& Catalogue() {
    static const bottle_flip::RoomsCatalogue catalogue = [] {
        auto loaded = bottle_flip::RoomsCatalogue::Load();
        EXPECT_TRUE(loaded.has_value());
        // A failed load is recorded above, and the empty catalogue then lets the calling test go
        // on without reading a missing value.
        return loaded.value_or(bottle_flip::RoomsCatalogue{});
    }();
    return catalogue;
}

std::vector<const RoomLayout*> AllRooms() {
    const auto& c = Catalogue();
    // The pointers lead into the static catalogue, so they stay valid for the whole run.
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
    // rooms must not be empty, since its first and last entries are read below.
    std::vector<const RoomLayout*> laid{&c.empty};
    laid.insert(laid.end(), rooms.begin(), rooms.end());
    // A last room with its own finish ends the level itself; a second finish behind it would only
    // lengthen the chain.
    if (!rooms.back()->finish)
        laid.push_back(&c.finish);
    laid.push_back(&c.empty);
    std::vector<bottle_bot::WindZone> winds;
    const auto tops = bottle_bot::TopsOf(laid, &winds);
    // This stays -1 when no top lies under the start, because ChainReaches then returns before it
    // sets an index. In that case where is left as it was.
    int failed = -1;
    // The empty room comes first, so the spawn shifts by its length: with a length of 4 and a
    // spawn at 1, the bottle starts at 5.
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
    // One height for the entry and exit of all rooms is what lets them follow each other in any
    // order: the last box ends at the room's length, the next room's first box starts there at the
    // same height, and the planner merges the two into one top.
    const float h = Catalogue().standardHeight;
    for (const RoomLayout* room : AllRooms()) {
        SCOPED_TRACE(room->name);
        // The checks below read the first and last box, so an empty list has to stop the test
        // here.
        ASSERT_FALSE(room->furniture.empty());
        EXPECT_GT(room->length, 0.0f); // the end lies right of the start
        EXPECT_FLOAT_EQ(room->furniture.front().x0, 0.0f);
        EXPECT_FLOAT_EQ(room->furniture.front().top, h);
        EXPECT_FLOAT_EQ(room->furniture.back().x1, room->length);
        EXPECT_FLOAT_EQ(room->furniture.back().top, h);
        EXPECT_FLOAT_EQ(room->spawn.y, room->furniture.front().top);
        // The room's tops, furniture and props, each with the reach of its motion.
        std::vector<bottle_bot::Top> tops;
        // An offset of 0 keeps the tops in the room's own coordinates, the ones its save points
        // use. The tops are not merged here, so each box and prop is checked by itself.
        bottle_bot::AddRoom(*room, 0.0f, tops, nullptr);
        // AddRoom puts the furniture first and the props after it, so the list must be sorted
        // before neighbours can be compared.
        std::sort(tops.begin(), tops.end(), [](const auto& a, const auto& b) { return a.x0 < b.x0; });
        // Starting from the spawn makes the first save point lie to its right as well.
        float lastX = room->spawn.x;
        for (const engine::Vector2& save : room->savePoints) {
            EXPECT_GT(save.x, lastX); // rising in x
            EXPECT_LT(save.x, room->length);
            lastX = save.x;
            // Each save point stands on a top that keeps still.
            EXPECT_TRUE(std::any_of(tops.begin(), tops.end(), [&](const bottle_bot::Top& top) {
                // A save point keeps more than 0.3 from both edges: on a top from 1 to 3 it must
                // lie between 1.3 and 2.7. Still also rules out tops that launch the bottle.
                return top.Still() && save.x > top.x0 + 0.3f && save.x < top.x1 - 0.3f &&
                       std::abs(save.y - top.y) < 1e-4f;
            })) << save.x;
        }
        if (room->finish) {
            EXPECT_TRUE(room->finish->x > 0.0f && room->finish->x < room->length);
        }
        // No top runs into the next, wherever its motion takes it.
        for (std::size_t i = 1; i < tops.size(); ++i) {
            const auto& a = tops[i - 1];
            const auto& b = tops[i];
            // The left-hand top is taken at its furthest right and the next at its furthest left.
            // If the first ends at 2 and moves up to 0.5 right, and the second moves up to 0.5
            // left, the second must start at 3 or beyond. Tops that keep still may touch.
            EXPECT_GE(b.x0 + std::min(b.arriveX.lo, b.departX.lo), a.x1 + std::max(a.arriveX.hi, a.departX.hi))
                << "the top at " << b.x0;
        }
    }
}

TEST(BottleContentTest, EveryKindOfPropStandsInSomeRoom) {
    std::map<std::string, int> uses;
    for (const RoomLayout* room : AllRooms())
        for (const bottle_flip::PropDef& prop : room->props)
            ++uses[prop.kind];
    // The list of kinds comes from the factory, so a newly added kind fails here until some room
    // uses it. Looking up a kind that no room has inserts a count of 0.
    for (const std::string& kind : bottle_flip::PropFactory::Kinds())
        EXPECT_GT(uses[kind], 0) << kind;
}

TEST(BottleContentTest, ABadPropIsLoggedAndSkippedAndItsRoomStillLoads) {
    // Each entry breaks one rule and is paired with the beginning of the reason expected in the
    // log.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": [1, 1], "width": 1})", "it has no kind"},
        {R"({"kind": "blender", "at": [1, 1]})", "no prop is called blender"},
        {R"({"kind": "lamp", "width": 1.5})", "it has no position"},
        {R"({"kind": "lamp", "at": [1], "width": 1.5})", "its position is not [x, y]"},
        {R"({"kind": "lamp", "at": [1, 1], "width": 0.5})", "its top is narrower"},
        {R"({"kind": "lamp", "at": [1, 0], "width": 1.5})", "its top is not above the floor"},
        {R"({"kind": "lamp", "at": [1, 1], "width": [1]})", "its parameter width is neither"},
        {R"({"kind": "horizontalShelf", "at": [1, 1], "width": 1.5, "min": 1, "max": -1})", "min lies above max"},
        {R"({"kind": "car", "at": [1, 1], "width": 1.5, "duration": 0})", "duration is not positive"},
        {R"({"kind": "car", "at": [1, 1], "width": 1.5, "drive": -1})", "it drives backwards"},
    };
    for (const auto& [entry, reason] : cases) {
        SCOPED_TRACE(entry);
        // The bad prop comes first and a good picture follows, which shows that the parser carries
        // on after skipping an entry. It is also why the expected message names prop 0.
        const std::string room =
            std::string(R"({"name": "R", "length": 4, "spawn": [1, 1], "furniture": [[0, 4, 1]],)") + R"("props": [)" +
            entry + R"(, {"kind": "picture", "at": [2, 3]}]})";
        const std::string text = R"({"empty": )" + room + R"(, "finish": {"name": "F", "length": 4, "spawn": [1, 1],)" +
                                 R"("finish": [3, 1], "furniture": [[0, 4, 1]]}, "levels": [], "pool": []})";
        // The capture has to exist before Parse runs, or the message would not be in it.
        engine::LogCapture log;
        std::string error;
        const auto catalogue = bottle_flip::RoomsCatalogue::Parse(text, error);
        // A bad prop must not make the whole catalogue fail, so Parse still has to return a value.
        ASSERT_TRUE(catalogue.has_value()) << error;
        // The size is asserted before the surviving prop is read by index.
        ASSERT_EQ(catalogue->empty.props.size(), 1u);
        EXPECT_EQ(catalogue->empty.props[0].kind, "picture");
        EXPECT_TRUE(log.Contains("Rooms: room R: prop 0 is skipped: " + std::string(reason)));
    }
}

// The car and the skateboard leave an anchor where they drive to.
std::size_t CountDestinations(const RoomLayout& room) {
    // Each car or skateboard adds one more child to its built room, and the child count in the
    // test below includes it.
    return static_cast<std::size_t>(std::count_if(
        room.props.begin(), room.props.end(), [](const auto& p) { return p.kind == "car" || p.kind == "skateboard"; }));
}

TEST(BottleContentTest, EveryRoomBuildsWithItsFloorOnGround) {
    // The engine is created before any room is built and outlives the loop, so the built objects
    // have one to live in.
    engine::Engine engine;
    for (const RoomLayout* room : AllRooms()) {
        bottle_flip::RoomDef* def = bottle_flip::RoomBuilder::Build(*room, nullptr);
        SCOPED_TRACE(room->name);
        // These anchors are dereferenced right below, so a missing one ends the test instead of
        // crashing it.
        ASSERT_TRUE(def->startPoint && def->endPoint && def->spawnPoint);
        EXPECT_GT(def->EndPointPos().x, def->startPoint->position().x);
        EXPECT_EQ(def->savePoints.size(), room->savePoints.size());
        // The finish anchor must exist exactly when the layout has a finish, so a stray one fails
        // as well as a missing one.
        EXPECT_EQ(static_cast<bool>(def->finishPos), room->finish.has_value());
        engine::Transform* floor = def->transform()->Find("Floor");
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->gameObject()->layer(), engine::LayerMask::NameToLayer("Ground"));
        // Every prop is built; each top carries its marker.
        EXPECT_EQ(def->transform()->childCount(),
                  static_cast<int>(3 + room->savePoints.size() + (room->finish ? 1 : 0) + room->furniture.size() + 2 +
                                   room->props.size() + CountDestinations(*room)));
        // Passing true counts markers on inactive objects too. A prop without a landing surface is
        // expected to have none.
        const auto markers = def->gameObject()->GetComponentsInChildren<bottle_flip::RoomObject>(true);
        EXPECT_EQ(markers.size(),
                  static_cast<std::size_t>(std::count_if(room->props.begin(), room->props.end(), [](const auto& p) {
                      return bottle_flip::PropFactory::Surface(p).has_value();
                  })));
    }
}

TEST(BottleContentTest, EveryHandMadeLevelAndEveryRandomLineIsWithinTwoKickFlights) {
    const auto& c = Catalogue();
    std::string where;
    // Each hand-made level is a single room, laid between empty rooms like the random ones.
    for (const RoomLayout& room : c.levels)
        EXPECT_TRUE(LevelIsPlayable({&room}, where)) << room.name << ": " << where;
    // The pool's size goes to the loader because the indexes in each line point into the pool, and
    // they are used below without a range check.
    const auto levels = bottle_flip::RandomLevelsData::Load(static_cast<int>(c.pool.size()));
    for (std::size_t n = 0; n < levels.size(); ++n) {
        std::vector<const RoomLayout*> rooms;
        for (int index : levels[n].roomsIndexes)
            rooms.push_back(&c.pool[static_cast<std::size_t>(index)]);
        // LevelIsPlayable reads the first and last room, so an empty line must stop here.
        ASSERT_FALSE(rooms.empty()) << "line " << n;
        EXPECT_TRUE(LevelIsPlayable(rooms, where)) << "line " << n << ": " << where;
    }
    // Every pair of pool rooms joins.
    for (const RoomLayout& a : c.pool)
        for (const RoomLayout& b : c.pool)
            EXPECT_TRUE(LevelIsPlayable({&a, &b}, where)) << a.name << " then " << b.name << ": " << where;
}

TEST(BottleContentTest, RandomLevelsHasThreeHundredCompactLinesTheGeneratorMakesAgain) {
    // The capture starts before the parsing, so that a complaint about any line is seen below.
    engine::LogCapture log;
    const auto asset = engine::Resources::Load("bottle_flip/RandomLevels.json");
    ASSERT_TRUE(asset);
    const auto& c = Catalogue();
    const auto levels = bottle_flip::RandomLevelsData::Parse(asset->text(), static_cast<int>(c.pool.size()));
    ASSERT_EQ(levels.size(), 300u);
    // The right number of levels is not enough; no line may have been complained about either.
    EXPECT_FALSE(log.Contains("RandomLevels: line"));
    std::string expected;
    // The generator gets only the pool, so the same rooms must give the same lines each time. A
    // change to the pool or the generator that alters its output means RandomLevels.json has to be
    // written again.
    for (const auto& level : bottle_flip::RandomLevelsGenerator::Generate(c.pool)) {
        EXPECT_GE(level.roomsIndexes.size(), 2u);
        EXPECT_LE(level.roomsIndexes.size(), 5u);
        expected += bottle_flip::RandomLevelsData::ToLine(level) + "\n";
    }
    // The comparison is of the whole text, so the order of the lines, their formatting and the
    // newline after the last one all count.
    EXPECT_EQ(asset->text(), expected);
    EXPECT_EQ(asset->text().find(' '), std::string::npos);
}

TEST(BottleContentTest, TwentySevenBottlesInTheirGroupsAndEightLevelColours) {
    const auto bottles = bottle_flip::CatalogueData::LoadBottles();
    // The flags below are sized for 27 types and indexed without a check, so a type value must lie
    // between 0 and 26.
    ASSERT_EQ(bottles.size(), 27u);
    std::map<bottle_flip::EBottleGroupType, int> groups;
    int social = 0;
    std::vector<bool> seen(27, false);
    for (const auto& b : bottles) {
        ++groups[b.group];
        social += b.instagram;
        seen[static_cast<std::size_t>(b.type)] = true;
    }
    // 27 bottles filling 27 flags means each type occurs exactly once; a repeated type would leave
    // another flag unset.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 27);
    // A group that no bottle belongs to reads as 0 from the map, so it fails the check instead of
    // throwing.
    EXPECT_EQ(groups[bottle_flip::EBottleGroupType::Special], 3);
    EXPECT_GT(groups[bottle_flip::EBottleGroupType::ForCurrency], 0);
    EXPECT_GT(groups[bottle_flip::EBottleGroupType::ForAds], 0);
    EXPECT_EQ(social, 2);
    EXPECT_EQ(bottle_flip::CatalogueData::LoadLevelColors().configColors.size(), 8u);
}

} // namespace
