// The game scene as built for the hub: level flow, reward, screens.
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/field/GridBuilder.h"
#include "games/maze_paint/field/GridManager.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/screens/UBackButtonHandler.h"
#include "games/maze_paint/screens/URate.h"
#include "games/maze_paint/screens/USelectThemeButton.h"
#include "games/maze_paint/screens/UStartupScreen.h"
#include "games/maze_paint/screens/UThemesScreen.h"
#include "games/maze_paint/screens/UVictory.h"

#include "helpers/DebugHelper.h"

#include "hub/AdsAll.h"
#include "hub/DataGame.h"
#include "hub/MainAll.h"
#include "hub/MyRate.h"
#include "hub/MyTipView.h"
#include "hub/RewardTargets.h"

#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace maze_paint;
using engine::GameObject;
using engine::PlayerPrefs;

struct GameSceneTest : MazeFixture {
    // The assertion leaves this helper only, so the calling test goes on after a missing object.
    // Invoke runs the button's listeners directly, without a tap on the screen, so even a covered
    // button answers here. ExpectShownControlsClear looks after covering.
    void Click(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_TRUE(object) << name;
        object->GetComponent<engine::Button>()->onClick.Invoke();
    }
    std::string Text(const std::string& name) { return GameObject::Find(name)->GetComponent<engine::Text>()->text(); }
    // Counts the loads of the game scene in the journal. StartGame makes the first one, so 1 means
    // no reload since and 2 means one.
    int Loads() {
        int n = 0;
        for (const auto& line : engine.Journals().Entries("scenes"))
            n += line["scene"] == "_GameScene" ? 1 : 0;
        return n;
    }
    int CountAds(const std::string& format, const std::string& action) {
        int n = 0;
        for (const auto& line : engine.Journals().Entries("ads"))
            n += line["format"] == format && line["action"] == action ? 1 : 0;
        return n;
    }
    // Loops over a copy made of Refs. Covering the last free tile wins the level in the middle of
    // the loop, and the copy keeps the walk independent of later changes to the list. A tile that
    // is gone tests false and is skipped.
    void PaintAll() {
        for (const auto& tile : std::vector<engine::Ref<Tile>>(ObrintGrid::GetInstance()->allTiles))
            if (tile && tile->IsFree())
                tile->CoverByPlayer(true);
    }
};

TEST_F(GameSceneTest, LevelOneIsTheTutorialMap) {
    StartGame();
    EXPECT_TRUE(GameObject::Find("_GameConfig") && GameObject::Find("_DataManager"));
    EXPECT_TRUE(GameObject::Find("(singleton) PlayerAccount"));
    ASSERT_TRUE(GameObject::Find("Grid first-001"));
    EXPECT_TRUE(log.Contains("Level map 'first-001' read: 7 x 7"));
    ASSERT_TRUE(Player::HasInstance() && Player::GetInstance()->CurrentTile());
    // The ball has not moved yet, so its starting tile must be painted by the set-up alone.
    EXPECT_TRUE(Player::GetInstance()->CurrentTile()->IsPainted);
    EXPECT_EQ(Text("LevelLabel"), "Level 1");
    EXPECT_TRUE(GameObject::Find("TutorialHint"));
    EXPECT_TRUE(GameObject::Find("Skip"));
    EXPECT_EQ(PlayerPrefs::GetString("StoredThemeId"), "classic");
    // Target 5 is the one through which the tests below grant the skip reward.
    EXPECT_TRUE(hub::RewardTargets::HasTarget(5));
}

TEST_F(GameSceneTest, PaintingTheLastTileWinsOnceAndLeadsOn) {
    StartGame();
    PaintAll();
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 1);
    World().WinGame(); // a late second signal
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 1);
    // The second win is turned away with this log line and the stored level stays at 1. The next
    // test uses the absence of the line to show that no second win was attempted.
    EXPECT_TRUE(log.Contains("WTF!!!"));
    // The press area shows at once, leads on from the next frame.
    engine.StepFrames(1);
    EXPECT_FALSE(GameObject::Find("Skip"));
    EXPECT_EQ(Text("VictoryText"), "Level 1 completed!");
    Click("Victory");
    engine.StepFrames(2);
    // One load from StartGame and one from the press on the victory area.
    EXPECT_EQ(Loads(), 2);
    // Levels count from 0 inside and from 1 on the labels: index 1 is the level shown as 2, on map
    // first-002.
    EXPECT_EQ(World().CurrentLevel(), 1);
    EXPECT_TRUE(GameObject::Find("Grid first-002"));
    EXPECT_FALSE(GameObject::Find("TutorialHint")); // never after the first level
}

TEST_F(GameSceneTest, AGrantedWinPaintsTheRest) {
    StartGame(3);
    auto* manager = engine::FindObjectOfType<GridManager>();
    // Some tiles must still be free here, or the equality after the grant would prove nothing.
    ASSERT_LT(manager->paintedFreeTiles, manager->totalFreeTiles);
    // The offer has to be open before the grant, since a reward without it is ignored, as the next
    // test shows.
    World().OpenSkipOffer();
    ASSERT_TRUE(hub::RewardTargets::Grant(5));
    EXPECT_EQ(manager->paintedFreeTiles, manager->totalFreeTiles);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 4);
    // Covering the last tile can signal a win by itself, so a grant that also called for one would
    // win twice. The missing line shows that the level was won once, from 3 to 4.
    EXPECT_FALSE(log.Contains("WTF!!!"));
}

TEST_F(GameSceneTest, RewardsOnlyWinWhileTheSkipOfferIsOpen) {
    StartGame(2);
    // The result is not checked, because the target exists and takes the call. What counts is that
    // the world goes on and logs why it ignored the reward.
    hub::RewardTargets::Grant(5);
    EXPECT_FALSE(World().IsGameEnded());
    EXPECT_TRUE(log.Contains("reward without an open skip offer"));
    // Without a world there is no target.
    engine.RegisterScene("Empty", [] {});
    // Loading the empty scene takes the world away and its target 5 with it, so the grant finds
    // nobody and returns false.
    engine.LoadSceneNow("Empty");
    engine.StepFrames(1);
    EXPECT_FALSE(hub::RewardTargets::Grant(5));
}

TEST_F(GameSceneTest, SkipWithAndWithoutVideo) {
    StartGame(1);
    // Without fill there is no video to show, so Skip puts up a tip and the level simply goes on.
    engine::AdNetwork::Current().SetFill(false);
    Click("Skip");
    EXPECT_EQ(hub::MyTipView::instance->lblText->text(), "No Video available!");
    EXPECT_FALSE(World().IsGameEnded());

    engine::AdNetwork::Current().SetFill(true);
    // Turning the fill back on is followed by a new request and three seconds of simulated time,
    // so that a video is ready before Skip is pressed again.
    hub::AdsAll::Instance->RequestVideo();
    engine.StepSeconds(3.0f);
    hub::MainAll::_indexGame = hub::MainAll::_PlayCreluneBall;
    Click("Skip");
    engine.StepFrames(1);
    EXPECT_EQ(CountAds("rewarded", "show"), 1);
    // The level is won after the video has finished and not when it opens, so the win is checked
    // behind this call and two more frames.
    engine::AdNetwork::Current().FinishShowing();
    engine.StepFrames(2);
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 2);
}

TEST_F(GameSceneTest, RateRequestAfterTheTenthAndFortiethLevel) {
    StartGame();
    // The values are indexes, so winning at 9 completes level 10 and winning at 39 completes level
    // 40. The 10 is the near miss: it completes level 11 and must not ask.
    for (int stored : {9, 10, 39}) {
        // A new capture for each pass, so that the request logged for 9 cannot answer for 10.
        engine::LogCapture capture;
        Account().CurrentLevel().SetValue(stored); // the account reads the store once a run
        engine.LoadSceneNow("_GameScene");
        engine.StepFrames(2);
        World().OpenSkipOffer();
        hub::RewardTargets::Grant(5);
        bool rate = stored == 9 || stored == 39;
        EXPECT_EQ(capture.Contains("Request review"), rate) << stored;
        EXPECT_EQ(hub::MyRate::instance->gameObject()->activeSelf(), rate) << stored;
        // Hidden by hand, so that the popup opened for 9 is not still active when 10 is checked.
        hub::MyRate::instance->gameObject()->SetActive(false);
    }
}

TEST_F(GameSceneTest, SettingsSwitchesAreStored) {
    StartGame();
    EXPECT_FALSE(GameObject::Find("SettingsPopup"));
    Click("Settings");
    engine.StepFrames(1);
    ASSERT_TRUE(GameObject::Find("SettingsPopup"));
    EXPECT_FALSE(PlayerPrefs::HasKey("IsVibroOn")); // setting up writes nothing
    Click("VibroToggle");
    Click("DarkModeToggle");
    Click("SfxToggle");
    // The fallback of -1 tells a missing key from a stored 0. Vibration starts on, so its click
    // stores 0; dark mode and sound start off, so theirs store 1.
    EXPECT_EQ(PlayerPrefs::GetInt("IsVibroOn", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("IsDarkModeOn", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsSfxOn", -1), 1);
    Click("SettingsClose"); // still opening: ignored
    EXPECT_TRUE(GameObject::Find("SettingsPopup"));
    // Lets the opening animation end, after which the same click does close the popup.
    engine.StepSeconds(0.5f);
    Click("SettingsClose");
    EXPECT_FALSE(GameObject::Find("SettingsPopup"));
}

TEST_F(GameSceneTest, ThemesPopupAndMarker) {
    StartGame();
    Click("Settings");
    engine.StepFrames(1);
    EXPECT_TRUE(GameObject::Find("ThemesAttentionMarker"));
    Click("ThemesButton");
    engine.StepFrames(1);
    EXPECT_FALSE(GameObject::Find("ThemesAttentionMarker"));
    // The stored value says whether the marker is still to be shown, so opening the themes writes
    // 0. The marker stays away after the reload below as well.
    EXPECT_EQ(PlayerPrefs::GetInt("ThemesAttentionMarkerDisplayed", -1), 0);
    ASSERT_TRUE(GameObject::Find("ThemesPopup"));
    Click("Theme classic"); // the current theme: just closes
    EXPECT_FALSE(GameObject::Find("ThemesPopup"));
    EXPECT_EQ(Loads(), 1);
    Click("ThemesButton");
    engine.StepFrames(1);
    // Another theme than the current one is stored first and then needs a reload to take effect,
    // which makes the second load.
    Click("Theme worm");
    engine.StepFrames(2);
    EXPECT_EQ(Loads(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("StoredThemeId"), "worm");
    EXPECT_EQ(DataManager::GetInstance()->CurrentTheme()->id, "worm");
    // A new scene, but the kept managers stayed single.
    EXPECT_EQ(engine::FindObjectsOfType<DataManager>().size(), 1u);
    EXPECT_FALSE(GameObject::Find("ThemesAttentionMarker"));
}

TEST_F(GameSceneTest, TutorialHidesAtTheFirstSlide) {
    StartGame();
    ASSERT_TRUE(GameObject::Find("TutorialHint"));
    auto* controller = Player::GetInstance()->GetComponent<CrelunePlayerController>();
    // Moves through the controller directly. No frame runs before the check, so the hint must be
    // hidden within this call.
    controller->MoveDirection(helpers::EDirection::Right);
    EXPECT_FALSE(GameObject::Find("TutorialHint"));
}

TEST_F(GameSceneTest, ThemesAtStoredLevelFiveAndSettingsRefusals) {
    StartGame(5);
    EXPECT_EQ(PlayerPrefs::GetString("StoredThemeId"), "disco");
    // This configuration and the builder below stand apart from the scene, so their bad values
    // cannot reach the running level. The catalogue is the scene's own.
    GameConfig config;
    config.ReviewRequestStep = 0;
    DataManager* catalogue = DataManager::GetInstance();
    auto themes = catalogue->themes;
    // Emptied so that CheckSettings has to fill it again. Three themes are expected back, just as
    // the refused review step becomes 30 and the refused lower length 2.
    catalogue->themes.clear();
    GridBuilder builder;
    builder.gen_minLength = 8;
    builder.gen_maxLength = 8;
    MazePaintScenes::CheckSettings(config, *catalogue, builder);
    EXPECT_EQ(config.ReviewRequestStep, 30);
    EXPECT_EQ(catalogue->themes.size(), 3u);
    EXPECT_EQ(builder.gen_minLength, 2);
    EXPECT_TRUE(log.Contains("a review step of 0 is refused"));
    EXPECT_TRUE(log.Contains("corridor lengths 8 to 8 are refused"));
}

// Every shown control of the scene stays clear of the banner (the hub's, the bottom 70 pixels), of the
// promotion tiles shown, of the tutorial hint and of every other control: a covered control cannot be tapped.
void ExpectShownControlsClear(const std::string& state) {
    struct Shown {
        std::string name;
        engine::Rect rect;
    };
    // Controls are compared with the obstacles and with one another. Obstacles are not compared
    // among themselves, so a promotion tile may touch the banner.
    std::vector<Shown> controls, obstacles{{"banner", engine::Rect(0, 0, 540, 70)}};
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        // A button without a screen rectangle is not shown and is skipped. The name tests mean
        // "starts with", as rfind is held to position 0, and they leave out the advertisements'
        // own buttons. The victory press area is left out by its full name.
        std::optional<engine::Rect> rect = engine::CanvasSystem::ScreenRectOf(*button->gameObject());
        const std::string& name = button->gameObject()->name;
        if (!rect || name.rfind("Ad", 0) == 0 || name.rfind("MyAds", 0) == 0 || name == "Victory")
            continue;
        controls.push_back({name, *rect});
    }
    for (const char* name : {"MyAdsTopRight", "MyAdsMiddleRight", "MyAdsMiddle"})
        if (GameObject* tile = GameObject::Find(name))
            if (auto rect = engine::CanvasSystem::ScreenRectOf(*tile))
                obstacles.push_back({name, *rect});
    // Listed with the controls and not with the obstacles, so the hint too is checked against the
    // banner and the promotion tiles.
    if (GameObject* hint = GameObject::Find("TutorialHint"))
        controls.push_back({"TutorialHint", *engine::CanvasSystem::ScreenRectOf(*hint)});
    // Without this minimum the loops below could pass with nothing to compare. A failure here ends
    // this function, not the test that called it.
    ASSERT_GE(controls.size(), 3u) << state;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (const Shown& obstacle : obstacles)
            EXPECT_FALSE(controls[i].rect.Overlaps(obstacle.rect))
                << state << ": " << controls[i].name << " under " << obstacle.name;
        // Starting at i + 1 takes each pair once and no control with itself: three controls give
        // 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i].rect.Overlaps(controls[j].rect))
                << state << ": " << controls[i].name << " and " << controls[j].name;
    }
}

TEST_F(GameSceneTest, ShownControlsStayClearOfEachOtherTheHintTheBannerAndTheTiles) {
    StartGame();
    ASSERT_TRUE(GameObject::Find("TutorialHint"));
    ExpectShownControlsClear("level 1");
    // The testers' buttons, where the debug helper allows them.
    GameConfig::GetInstance()->DebugEnabledInReleaseMode = true;
    // Both switches must be on before the reload, because the running scene was built without the
    // test menu.
    helpers::DebugHelper::SetDebugBuild(true);
    engine.LoadSceneNow("_GameScene");
    engine.StepFrames(2);
    ASSERT_TRUE(GameObject::Find("TestMenu"));
    ExpectShownControlsClear("level 1 with the test menu");
    Click("Settings");
    engine.StepFrames(1);
    ExpectShownControlsClear("settings open");
    // This switch is static and would outlast the test, so it is turned off again for the tests
    // that follow.
    helpers::DebugHelper::SetDebugBuild(false);
}

TEST_F(GameSceneTest, TheLevelProgressTheReviewPopupAndTheBackKeysPopups) {
    StartGame(7);
    // Index 7 is shown as level 8, with 9 as the one to come.
    EXPECT_EQ(Text("LevelCurrent"), "8");
    EXPECT_EQ(Text("LevelNext"), "9");
    auto* rate = engine::FindObjectOfType<URate>();
    ASSERT_TRUE(rate && rate->androidRatePopup && rate->androidReviewButton);
    EXPECT_FALSE(rate->androidRatePopup->gameObject()->activeSelf());
    rate->DisplayAndroidRatePopup();
    engine.StepFrames(1);
    EXPECT_TRUE(rate->androidRatePopup->gameObject()->activeSelf());
    // One click does two things: it closes the popup and opens the store link, which must then be
    // the last address in the journal.
    Click("AndroidReviewButton");
    EXPECT_FALSE(rate->androidRatePopup->gameObject()->activeSelf());
    const auto& opened = engine.Journals().Entries("urls");
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back()["url"], hub::HubConfig::StoreLink());
    auto* back = engine::FindObjectOfType<UBackButtonHandler>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->animatedPopups.size(), 3u);
    EXPECT_TRUE(engine::FindObjectOfType<UStartupScreen>());
    // The argument true takes in inactive objects as well, since the theme buttons belong to a
    // popup that has not been opened.
    for (auto* select : engine::FindObjectsOfType<USelectThemeButton>(true))
        EXPECT_EQ(select->mainImage.get(), select->GetComponent<engine::Image>());
}

// The levels that ask lie 30 apart, counted from 10: 10, 40, 70. Going down, 10 - 30 = -20 matches
// too, while 0, 11 and 25 fall between the steps.
TEST(GameConfigTest, RateLevels) {
    maze_paint::GameConfig config;
    for (int level : {10, 40, 70, -20})
        EXPECT_TRUE(config.IsRatePopupLevel(level)) << level;
    for (int level : {11, 25, 0})
        EXPECT_FALSE(config.IsRatePopupLevel(level)) << level;
}

} // namespace
