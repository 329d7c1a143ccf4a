/*
 * Runs the demo scene in a real engine, stepping it by frames or seconds and then looking at what
 * it drew, which ads are showing and what the ads journal recorded. Each test builds its own
 * engine and registers the scenes before loading the demo by name.
 */
#include "app/DemoScene.h"

#include "app/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoSceneTest, IsRegisteredAndDrawsItsShapesAndTitle) {
    engine::Engine engine;
    app::RegisterAllScenes();
    engine.LoadSceneNow(app::DemoScene::NAME);
    ASSERT_EQ(engine.ActiveScene().name, "Demo");
    // The draw list exists only as a result of stepping, so frames have to run before it is read.
    engine.StepFrames(2);
    const engine::DrawList& list = engine::RenderSystem::Get().LastDrawList();
    EXPECT_NE(list.FindText("Mini Games"), nullptr);
    for (const char* shape : {"Red", "Green", "Blue", "Box"})
        EXPECT_GE(list.IndexOf(shape), 0) << shape;
}

} // namespace

namespace {

// Invokes the click handler directly, so no pointer position or hit test is involved. A failed
// ASSERT here leaves only this helper; the calling test carries on.
void Press(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::Button>()->onClick.Invoke();
}

// Counts journal lines matching both fields; each comparison adds 0 or 1.
int Count(engine::Engine& engine, const std::string& format, const std::string& action) {
    int n = 0;
    for (const auto& line : engine.Journals().Entries("ads"))
        n += line["format"] == format && line["action"] == action;
    return n;
}

TEST(DemoSceneTest, ShowsAStandInInterstitialAndRewardedVideo) {
    engine::Engine engine;
    app::RegisterAllScenes();
    engine.LoadSceneNow(app::DemoScene::NAME);
    engine.StepFrames(2);

    Press("DemoInterstitial");
    engine.StepSeconds(1.2f);
    ASSERT_NE(engine::AdNetwork::Current().Showing(), nullptr);
    EXPECT_EQ(Count(engine, "interstitial", "show"), 1);
    // The interstitial has to be closed, and frames stepped, before the rewarded button is
    // pressed.
    engine.StepSeconds(5.2f);
    EXPECT_TRUE(engine::AdNetwork::Current().CloseShowing());
    engine.StepFrames(2);

    Press("DemoRewarded");
    engine.StepSeconds(1.2f);
    EXPECT_TRUE(engine::AdNetwork::Current().FinishShowing());
    engine.StepFrames(2);
    // Finishing the video must journal exactly one reward and also reach the scene, which shows it
    // in the button's label.
    EXPECT_EQ(Count(engine, "rewarded", "reward"), 1);
    EXPECT_EQ(engine::GameObject::Find("DemoRewarded Label")->GetComponent<engine::Text>()->text(), "Reward: coins");
}

} // namespace
