// The testers' menu and the two debug buttons of "_GameScene".
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/levels/GameConfig.h"

#include "hub/HubScenes.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace maze_paint;
using engine::GameObject;
using engine::PlayerPrefs;

// Opens the test menu after a running game and lets tests fill fields, click buttons by object
// name and read the active scene. The development flag belongs to the whole process, so its value
// is noted at construction and put back at the end. Otherwise a test that changes it would affect
// the ones after it.
struct TestMenuTest : MazeFixture {
    ~TestMenuTest() override { engine::Application::SetDevelopmentBuild(wasDevelopment); }
    bool wasDevelopment = engine::Application::isDevelopmentBuild();

    // The game scene runs first, so the hub's services exist and the account has read the stored
    // level before the menu shows it.
    void OpenMenu(int storedLevel = 0) {
        StartGame(storedLevel);
        engine.LoadSceneNow("_TestMenuScene");
        engine.StepFrames(1);
    }
    engine::InputField& Field(const std::string& name) {
        return *GameObject::Find(name)->GetComponent<engine::InputField>();
    }
    // The frames after the click let a scene change asked for by the button take place before the
    // test looks at the result.
    void Click(const std::string& name) {
        GameObject::Find(name)->GetComponent<engine::Button>()->onClick.Invoke();
        engine.StepFrames(2);
    }
    std::string Active() { return engine::SceneManager::GetActiveScene().name; }
};

TEST_F(TestMenuTest, StartingLevelOneStoresZeroAndLoadsTheGame) {
    OpenMenu(4);
    // The field counts levels from 1 while the store counts from 0: a stored 4 shows as 5, and a
    // typed 1 is stored as 0.
    EXPECT_EQ(Field("TargetLevel").text(), "5");
    EXPECT_EQ(Field("PaintTileHapticPower").text(), "2");
    EXPECT_EQ(Field("CollisionHapticPower").text(), "1");
    Field("TargetLevel").SetText("1");
    // Blanks around a number are accepted, and a haptic power may be negative, unlike the level.
    Field("PaintTileHapticPower").SetText(" 7 ");
    Field("CollisionHapticPower").SetText("-3");
    GameObject::Find("PaintTileAnimation")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Click("StartGame");
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 0);
    EXPECT_EQ(Active(), "_GameScene");
    EXPECT_EQ(World().CurrentLevel(), 0);
    GameConfig& config = *GameConfig::GetInstance();
    EXPECT_EQ(config.PaintTileHapticPower, 7);
    EXPECT_EQ(config.CollisionHapticPower, -3);
    EXPECT_TRUE(config.PaintTileAnimationEnabled);
}

TEST_F(TestMenuTest, ABadOrZeroFieldWritesAndLoadsNothing) {
    struct Case {
        const char* field;
        const char* text;
    };
    // Zero, negative, wordy, empty, fractional, too large for an int, and two numbers in one
    // field: each must be refused as a whole, with no leading digits used.
    const Case cases[] = {{"TargetLevel", "0"},          {"TargetLevel", "-2"},
                          {"TargetLevel", "abc"},        {"TargetLevel", ""},
                          {"TargetLevel", "1.5"},        {"TargetLevel", "99999999999"},
                          {"PaintTileHapticPower", "x"}, {"CollisionHapticPower", "3 4"}};
    OpenMenu(4);
    for (const Case& c : cases) {
        // Good values go in first, so that only the one bad text can stop the start. Level 4 and
        // power 2 must survive, not 3 and 9, which shows that the valid fields aren't applied
        // either.
        Field("TargetLevel").SetText("3");
        Field("PaintTileHapticPower").SetText("9");
        Field("CollisionHapticPower").SetText("9");
        Field(c.field).SetText(c.text);
        log.Clear();
        Click("StartGame");
        EXPECT_EQ(Active(), "_TestMenuScene") << c.field << " '" << c.text << "'";
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 4) << c.field << " '" << c.text << "'";
        EXPECT_EQ(GameConfig::GetInstance()->PaintTileHapticPower, 2);
        EXPECT_TRUE(log.Contains(std::string("[UTestMenu] ") + c.field)) << c.text;
    }
}

TEST_F(TestMenuTest, ResetShowsLevelOneAndKeepsTheThemesMarker) {
    // The marker's default is true, so a reset that touched it would leave 1 here. The fallback of
    // 1 in the last check also catches a deleted key.
    PlayerPrefs::SetInt("ThemesAttentionMarkerDisplayed", 0);
    PlayerPrefs::SetInt("BestGamePoints", 40);
    OpenMenu(6);
    Click("ResetAll");
    EXPECT_EQ(Field("TargetLevel").text(), "1");
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BestGamePoints"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ThemesAttentionMarkerDisplayed", 1), 0);
}

TEST_F(TestMenuTest, TestScenesAndTheWayBack) {
    // The menu's own Back button ends in a hub scene, so those scenes have to be registered before
    // it is clicked.
    hub::RegisterHubScenes();
    OpenMenu();
    Click("TestVibro");
    EXPECT_EQ(Active(), "_VibroTestScene");
    Click("Back");
    EXPECT_EQ(Active(), "_TestMenuScene");
    Click("TestTapticNew");
    EXPECT_EQ(Active(), "Sample UI");
    Click("Back");
    EXPECT_EQ(Active(), "_TestMenuScene");
    Click("Back"); // the menu's own: the hub's return path
    engine.StepFrames(3);
    EXPECT_EQ(Active(), "LoadingBackMM");
}

TEST_F(TestMenuTest, DebugButtonsByBuildFlags) {
    struct Case {
        bool development;
        bool debugInRelease;
        bool testMenuShown;
        bool nextLevelShown;
    };
    // Either flag shows the test menu button, but the next-level button needs a development build.
    const Case cases[] = {
        {false, false, false, false}, {false, true, true, false}, {true, false, true, true}, {true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "development " << c.development << ", in release " << c.debugInRelease);
        engine::Application::SetDevelopmentBuild(c.development);
        // The configuration made first is the one kept.
        engine.RegisterScene("ConfigFirst", [flag = c.debugInRelease] {
            GameObject::Create("_GameConfig")->AddComponent<GameConfig>()->DebugEnabledInReleaseMode = flag;
        });
        // The configuration outlives a scene load, so the one from the last round has to go before
        // this round's flag can take effect.
        if (GameConfig::HasInstance())
            GameConfig::GetInstance()->DestroySingleton();
        engine.LoadSceneNow("ConfigFirst");
        engine.StepFrames(1);
        engine.LoadSceneNow("_GameScene");
        engine.StepFrames(2);
        GameObject* testMenu = GameObject::Find("GameCanvas/TestMenu");
        GameObject* nextLevel = GameObject::Find("GameCanvas/DebugNextLevel");
        EXPECT_EQ(testMenu != nullptr, c.testMenuShown);
        EXPECT_EQ(nextLevel != nullptr, c.nextLevelShown);
        if (nextLevel) {
            nextLevel->GetComponent<engine::Button>()->onClick.Invoke();
            EXPECT_TRUE(World().IsGameWin());
        }
        // Comes last because this click leaves the game scene, and the next-level check needs its
        // world.
        if (testMenu) {
            testMenu->GetComponent<engine::Button>()->onClick.Invoke();
            engine.StepFrames(2);
            EXPECT_EQ(Active(), "_TestMenuScene");
        }
    }
}

} // namespace
