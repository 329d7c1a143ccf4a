/*
 * Checks that the start scene holds the first launch for about a second and lets a later one
 * through within two frames, and that theme ids are found in attribution text. The fixture
 * registers a small scene whose function fills two Refs, so they can be used only after that scene
 * has been loaded.
 */
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/screens/StartSceneManager.h"

namespace {

using namespace maze_paint;

struct StartSceneTest : MazeFixture {
    engine::Ref<StartSceneManager> start;
    engine::Ref<engine::GameObject> loading;
    StartSceneTest() {
        engine.RegisterScene("Start", [this] {
            start = engine::GameObject::Create("StartScene")->AddComponent<StartSceneManager>();
            start->themeIdValues = {"A", "AB"};
            loading = engine::GameObject::Create("Loading");
            start->loadingObject = loading;
        });
    }
    bool InGame() { return WorldManager::HasInstance(); }
};

TEST_F(StartSceneTest, TheFirstLaunchWaitsTheSecondDoesNot) {
    engine.LoadSceneNow("HubTest");
    engine.StepFrames(1);
    engine.LoadSceneNow("Start");
    engine.StepSeconds(0.9f);
    EXPECT_FALSE(InGame());
    EXPECT_TRUE(loading->activeSelf());
    // 0.9 + 0.2 = 1.1 seconds, so the wait must end between 0.9 and 1.1.
    engine.StepSeconds(0.2f);
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(start && start->SceneLoadOrdered()); // kept across the switch
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppsflyerWaitLaunchPerformed"), 1);

    engine.LoadSceneNow("Start");
    engine.StepFrames(2);
    EXPECT_TRUE(InGame());
}

TEST_F(StartSceneTest, ThemeIdsFromAttributionText) {
    StartSceneManager manager;
    manager.themeIdValues = {"A", "AB"};
    // Both ids occur in the text and "A" comes first in the list, yet the longer match must win.
    EXPECT_EQ(manager.GetGameThemeFromId("xxABxx"), "AB");
    // An unknown text gives a fixed fallback as the game theme, but comes back unchanged as the
    // advertisement theme.
    EXPECT_EQ(manager.GetGameThemeFromId("zzz"), "DROBNEL_");
    EXPECT_EQ(manager.GetAdThemeFromId("zzz"), "zzz");
}

} // namespace
