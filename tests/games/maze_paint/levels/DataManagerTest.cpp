/*
 * Checks how a level index is turned into a map, a rotation, a theme and a colour scheme. The
 * catalogue is filled inside a scene's setup function, and the tests then change its lists
 * directly to reach the edge cases. Theme choice also reads and writes the stored account values,
 * so the order of SetValue and CurrentTheme calls matters.
 */
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/levels/GameConfig.h"

#include "games/maze_paint/levels/DataManager.h"

#include <set>

namespace {

using namespace maze_paint;

// The tests here tell maps apart by name alone. The text is a bare element, enough for lookups
// that never parse it.
std::shared_ptr<engine::TextAsset> Map(const std::string& name) {
    return std::make_shared<engine::TextAsset>(name, "<map/>");
}

// Fills a catalogue with 20 first maps, 30 loop maps and three themes. Both default themes point
// at entries of the themes list: "a" is the new default and "b" the original one.
struct CatalogueTest : MazeFixture {
    DataManager* catalogue = nullptr;
    CatalogueTest() {
        engine.RegisterScene("Catalogue", [this] {
            catalogue = engine::GameObject::Create("_DataManager")->AddComponent<DataManager>();
            for (int i = 0; i < 20; ++i)
                catalogue->firstLevels.push_back(Map(engine::Str("first ", i)));
            for (int i = 0; i < 30; ++i)
                catalogue->loopLevels.push_back(Map(engine::Str("loop ", i)));
            for (const char* id : {"a", "b", "c"}) {
                auto theme = std::make_shared<ThemeData>();
                theme->id = id;
                catalogue->themes.push_back(theme);
            }
            catalogue->newDefaultThemeData = catalogue->themes[0];
            catalogue->originalThemeData = catalogue->themes[1];
        });
        engine.LoadSceneNow("Catalogue");
    }
};

// Indices 0 to 19 take the first maps undrawn by rotation (_360). After that, index - 20 modulo 30
// picks the loop map, and each full pass moves to the next rotation: _90, _180, _270, _360, then
// _90 again. Index 110 is 90 past the first maps, so it is loop map 0 on the fourth pass, with
// _360.
TEST_F(CatalogueTest, LevelIndexTable) {
    struct Case {
        int index;
        const char* map;
        EFieldRotation rotation;
    };
    const Case cases[] = {
        {5, "first 5", EFieldRotation::_360}, {20, "loop 0", EFieldRotation::_90},
        {49, "loop 29", EFieldRotation::_90}, {50, "loop 0", EFieldRotation::_180},
        {80, "loop 0", EFieldRotation::_270}, {110, "loop 0", EFieldRotation::_360},
        {140, "loop 0", EFieldRotation::_90},
    };
    for (const Case& c : cases) {
        // Starts at zero for each case, so the expected rotation has to be written by GetTMX.
        EFieldRotation rotation{};
        auto map = catalogue->GetTMX(c.index, rotation);
        ASSERT_TRUE(map) << c.index;
        EXPECT_EQ(map->name(), c.map) << c.index;
        EXPECT_EQ(rotation, c.rotation) << c.index;
    }
    auto info = catalogue->GetLevelInfo(20);
    // The human number counts from 1, one more than the index.
    EXPECT_EQ(info->NumHuman, 21);
    EXPECT_EQ(info->fieldRotationParameter, EFieldRotation::_90);
}

TEST_F(CatalogueTest, PinnedAndEmptyEntries) {
    // Pinned entries are keyed by the human number, so 3 answers index 2 and 30 answers index 29.
    // The entry with a null map is passed over in favour of the next one for the same number.
    // Index 29 would otherwise be loop map 9 under _90; a pinned map is played as drawn, hence
    // _360.
    catalogue->predefinedLevels = {{3, nullptr}, {3, Map("pinned")}, {30, Map("late")}};
    EFieldRotation rotation{};
    EXPECT_EQ(catalogue->GetTMX(2, rotation)->name(), "pinned");
    EXPECT_EQ(catalogue->GetTMX(29, rotation)->name(), "late");
    EXPECT_EQ(rotation, EFieldRotation::_360);
    catalogue->firstLevels[4] = std::make_shared<engine::TextAsset>("first-005", ""); // a generated level's place
    // Index 21 is loop map 1, and its null entry comes back as no map.
    catalogue->loopLevels[1] = nullptr;
    EXPECT_FALSE(catalogue->GetTMX(4, rotation));
    EXPECT_FALSE(catalogue->GetTMX(21, rotation));
    catalogue->loopLevels.clear();
    EXPECT_FALSE(catalogue->GetTMX(25, rotation)); // no loop levels: generated, not a crash
    EXPECT_TRUE(log.Contains("No loop levels for level index 25"));
}

// CurrentTheme stores what it picks, so the first answer would stick. With progress at level 5 the
// pick is the original theme, not the new default.
TEST_F(CatalogueTest, ThemeChoice) {
    // Stored level 0 and no theme: the new default, stored.
    EXPECT_EQ(catalogue->CurrentTheme()->id, "a");
    EXPECT_EQ(engine::PlayerPrefs::GetString("StoredThemeId"), "a");
    Account().StoredThemeId().SetValue("");
    Account().CurrentLevel().SetValue(5);
    EXPECT_EQ(catalogue->CurrentTheme()->id, "b");
    EXPECT_EQ(engine::PlayerPrefs::GetString("StoredThemeId"), "b");
}

// An unknown id is replaced by the new default, even at level 5, where a player with no stored
// theme would get "b". The replacement is stored, so the other 49 calls find a known id and log
// nothing.
TEST_F(CatalogueTest, AnUnknownStoredThemeIsReplacedOnceAndLoggedShort) {
    // The line break sits near the front, so it falls within the part of the id that the log keeps
    // and must show up escaped. The 10 MB tail must be cut.
    const std::string huge = "gone\n" + std::string(10 * 1024 * 1024, 'x');
    Account().CurrentLevel().SetValue(5);
    Account().StoredThemeId().SetValue(huge);
    engine::LogCapture capture;
    for (int tile = 0; tile < 50; ++tile)
        EXPECT_EQ(catalogue->CurrentTheme()->id, "a");
    EXPECT_EQ(engine::PlayerPrefs::GetString("StoredThemeId"), "a");
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& line = capture.Lines()[0].text;
    EXPECT_LT(line.size(), 200u);
    EXPECT_NE(line.find("'gone\\n"), std::string::npos) << line;
}

// Indices 0 to 2 take the first schemes in order. From 3 on a loop scheme is used; which one is
// left open, but the same index must give the same one again.
TEST(ColorSchemeManagerTest, FirstInOrderThenTheSameLoopSchemePerIndex) {
    ColorSchemeManager schemes;
    for (int i = 0; i < 3; ++i)
        schemes.firstColorSchemes.push_back(std::make_shared<LevelColorScheme>());
    for (int i = 0; i < 5; ++i)
        schemes.loopColorSchemes.push_back(std::make_shared<LevelColorScheme>());
    EXPECT_EQ(schemes.GetColorScheme(2), schemes.firstColorSchemes[2]);
    auto loop = schemes.GetColorScheme(3);
    EXPECT_NE(std::find(schemes.loopColorSchemes.begin(), schemes.loopColorSchemes.end(), loop),
              schemes.loopColorSchemes.end());
    EXPECT_EQ(schemes.GetColorScheme(7), schemes.GetColorScheme(7));
}

// SetupForLevel derives the step from the level number. The minimum can be reached and the maximum
// can't: 200 levels give exactly 3 to 7, and limits of 2 and 3 leave only 2. Before any setup the
// step is 5.
TEST_F(MazeFixture, TheColourStepRunsFromTheConfiguredMinimumToOneBelowTheMaximum) {
    engine.RegisterScene("Config", [] { engine::GameObject::Create("_GameConfig")->AddComponent<GameConfig>(); });
    engine.LoadSceneNow("Config");
    LevelColorScheme scheme;
    EXPECT_EQ(scheme.ColorStep(), 5);
    std::set<int> steps;
    for (int level = 0; level < 200; ++level) {
        scheme.SetupForLevel(level);
        steps.insert(scheme.ColorStep());
    }
    EXPECT_EQ(steps, (std::set<int>{3, 4, 5, 6, 7}));
    scheme.SetupForLevel(42);
    const int again = scheme.ColorStep();
    scheme.SetupForLevel(42);
    EXPECT_EQ(scheme.ColorStep(), again);
    GameConfig::GetInstance()->ColorSchemeStepMin = 2;
    GameConfig::GetInstance()->ColorSchemeStepMax = 3;
    scheme.SetupForLevel(7);
    EXPECT_EQ(scheme.ColorStep(), 2);
}

} // namespace
