// The hub's fifteen entries, launched by tapping their buttons, and its link
// buttons.
#include "HubFlowFixture.h"

#include "hub/DataGame.h"

#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"

#include <ostream>

namespace {

using hub::MainAll;

// One row per hub entry: the button to tap, the index and scene it must lead to, and the tiles
// expected in two successive frames.
struct EntryCase {
    int index;
    const char* button;
    const char* scene;
    const char* analytics; // nullptr: nothing logged
    // Tiles (slots 0, 1, 2) after the tap's frame and after the frame that
    // brings the new scene; before the tap the hub shows slot 2.
    const char* atOnce;
    const char* nextFrame;
};

// Lets a failing case be reported by index and button instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const EntryCase& c) {
    return out << c.index << " " << c.button;
}

// Entries 0 and 9 load the same scene, so only the index tells them apart. For entry 1, "001" then
// "010" means that slot 2 is still shown in the tap's frame and slot 1 takes over when the scene
// arrives; entry 5 hides the tiles at once.
const EntryCase ENTRIES[] = {
    {0, "PlayVendrisk", "Grap1Scene", nullptr, "000", "000"},
    {1, "PlayKelvarin", "Scene", nullptr, "001", "010"},
    {2, "PlayBallMaze", "BallMaze", nullptr, "001", "100"},
    {3, "PlayMisquell", "GameMain", nullptr, "001", "100"},
    {4, "PlayTamoleth", "RiseGame", nullptr, "001", "010"},
    {5, "PlayObrintBallp", "_GameScene", "PlayObrintBallp", "000", "000"},
    {6, "PlaySnake", "scene_Quarnish", "PlaySnake", "001", "100"},
    {7, "PlayBootle", "SampleScene", "PlayBootle", "001", "100"},
    {8, "PlaySTACK", "MainStack", nullptr, "001", "100"},
    {9, "PlayJolvask", "Grap1Scene", nullptr, "000", "000"},
    {10, "PlaySTPirrendo", "PreloaderScene", "Pirrendo", "001", "010"},
    {11, "PlayYublinor3d", "GamePlayScene", "PlayYublinor3d", "010", "010"},
    {12, "PlaySolite", "OneSceneOnly", "PlaySolite", "010", "010"},
    {13, "PlayCarPickUp", "Game", "CarPickUp", "000", "000"},
    {14, "PlayCarClass", "CarGame", "CarClass", "100", "100"},
};

struct EntryLaunch : HubFlowFixture, testing::WithParamInterface<EntryCase> {};

TEST_P(EntryLaunch, LoadsLogsAdjustsAndSwitchesTiles) {
    const EntryCase& c = GetParam();
    OpenHub();
    Wait(2.0f);                                  // the banner settles
    SetSlot(hub::MyAds::_SHOW_MIDLE_MAIN, true); // as the start-up and return scenes leave it
    // The banner may or may not be up by now, so its state is remembered and only has to stay the
    // same.
    const bool banner = SlotShown(hub::MyAds::_SHOW_Banner);
    // An index no entry uses, so that entry 0 too is seen to set it.
    MainAll::_indexGame = -1;
    // Opening the hub may already have logged events and loads, so the checks below look only at
    // what the tap adds.
    const std::size_t eventsBefore = engine::Analytics::LoggedEvents().size();
    const std::size_t loadsBefore = LoadedScenes().size();

    PressForNextFrame(c.button);
    Frame(); // the tap's frame
    EXPECT_EQ(MainAll::_indexGame, c.index);
    // The tap only asks for the scene: the index and the first tile change are already in place
    // while the hub is still active, and the load happens in the next frame.
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
    EXPECT_TRUE(engine.HasPendingLoad());
    EXPECT_EQ(Tiles(), c.atOnce);

    Frame(); // the new scene's first frame
    EXPECT_EQ(ActiveScene(), c.scene);
    EXPECT_EQ(Tiles(), c.nextFrame);
    EXPECT_EQ(SlotShown(hub::MyAds::_SHOW_Banner), banner);
    EXPECT_EQ(LoadedScenes().size(), loadsBefore + 1);

    // A copy, so that cutting off the earlier events leaves the log itself untouched.
    std::vector<engine::AnalyticsEvent> events = engine::Analytics::LoggedEvents();
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(eventsBefore));
    if (c.analytics)
        EXPECT_EQ(events, (std::vector<engine::AnalyticsEvent>{{"Game", c.analytics, "Click"}}));
    else
        EXPECT_TRUE(events.empty());

    // Entry 3 alone runs physics at a quarter of the usual step, 0.005 s instead of 0.02 s, and
    // with ten times the gravity. The other rows prove that no other launch touches these values.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.index == 3 ? 0.005f : 0.02f);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, c.index == 3 ? -98.1f : -9.81f);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().x, 0.0f);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().z, 0.0f);
    // Entry 10 alone turns off 2D collisions within layer 0. The 2D gravity below stays the same
    // even for entry 3, which changes only the 3D one.
    EXPECT_EQ(engine::Physics2D::GetIgnoreLayerCollision(0, 0), c.index == 10);
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, -9.81f);

    // The launch restores nothing: the changes stay for the whole game.
    Wait(3.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.index == 3 ? 0.005f : 0.02f);
    EXPECT_EQ(engine::Physics2D::GetIgnoreLayerCollision(0, 0), c.index == 10);
    EXPECT_EQ(MainAll::_indexGame, c.index);
}

// Cases are named after their buttons, which are unique in the table; scene names are not.
INSTANTIATE_TEST_SUITE_P(AllEntries, EntryLaunch, testing::ValuesIn(ENTRIES),
                         [](const testing::TestParamInfo<EntryCase>& info) { return info.param.button; });

// The hub always shows the middle tile and may show the banner tile; both sit
// on the overlay canvas, above the menu, and must leave every control free.
TEST_F(HubFlowFixture, ShownTilesCoverNoMenuControl) {
    OpenHub();
    SetSlot(hub::MyAds::_SHOW_MIDLE_MAIN, true);
    SetSlot(hub::MyAds::_SHOW_Banner, true);
    std::vector<std::string> controls = {"Rating", "GoToFacebook", "ViewPolicy", "OpenDeveloperPage"};
    for (const char* button : {"PlayVendrisk", "PlayKelvarin", "PlayBallMaze", "PlayMisquell", "PlayTamoleth",
                               "PlayObrintBallp", "PlaySnake", "PlayBootle", "PlaySTACK", "PlayJolvask",
                               "PlaySTPirrendo", "PlayYublinor3d", "PlaySolite", "PlayCarPickUp", "PlayCarClass"})
        controls.push_back(button);
    // Compares both tiles with the 4 link buttons and 15 entries, 38 pairs in total. The tiles are
    // switched on first so that they have a screen rectangle to compare.
    for (int slot : {hub::MyAds::_SHOW_MIDLE_MAIN, hub::MyAds::_SHOW_Banner}) {
        std::optional<engine::Rect> tile =
            engine::CanvasSystem::ScreenRectOf(*hub::MyAds::instance->_WERE_APP_APPEAR[slot]);
        ASSERT_TRUE(tile);
        for (const std::string& name : controls) {
            engine::GameObject* control = engine::GameObject::Find(name);
            ASSERT_NE(control, nullptr) << name;
            std::optional<engine::Rect> rect = engine::CanvasSystem::ScreenRectOf(*control);
            ASSERT_TRUE(rect) << name;
            EXPECT_FALSE(rect->Overlaps(*tile)) << name << " lies under tile " << slot;
        }
    }
}

TEST_F(HubFlowFixture, LinkButtonsOpenTheConfiguredAddresses) {
    hub::HubConfig& config = hub::HubConfig::Current();
    // Set before the hub opens, on the shared configuration object. The rating link must be the
    // two parts joined, while the other three are compared with whatever the configuration holds.
    config.storePrefix = "market://details?id=";
    config.applicationId = "org.example.games";
    OpenHub();
    const std::pair<const char*, std::string> links[] = {
        {"Rating", "market://details?id=org.example.games"},
        {"GoToFacebook", config.socialPage},
        {"ViewPolicy", config.privacyPolicy},
        {"OpenDeveloperPage", config.developerPage},
    };
    for (const auto& [button, url] : links) {
        Tap(button);
        // The journal grows with each opened address, so the last entry belongs to the tap just
        // made.
        const auto& opened = engine.Journals().Entries("urls");
        ASSERT_FALSE(opened.empty()) << button;
        EXPECT_EQ(opened.back()["url"], url) << button;
    }
    // Four taps and four entries: no tap opened a second address.
    EXPECT_EQ(engine.Journals().Entries("urls").size(), 4u);
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
}

} // namespace
