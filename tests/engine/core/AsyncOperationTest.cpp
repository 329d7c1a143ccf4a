/*
 * Checks scene loads that are asked for now and carried out by a later frame. The request returns
 * an operation at once, and stepping the engine does the switch unless activation is held back. An
 * unknown scene name still yields an operation, but one that never finishes in the frames run
 * here.
 */
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

TEST(AsyncOperationTest, ActivationWaitsUntilAllowed) {
    engine::Engine engine;
    engine.RegisterScene("A", [] { engine::GameObject::Create("in A"); });
    engine.RegisterScene("B", [] { engine::GameObject::Create("in B"); });
    engine.LoadSceneNow("A");
    auto operation = engine::SceneManager::LoadSceneAsync("B");
    // Has to be set before the next step, which would otherwise activate B.
    operation->allowSceneActivation = false;
    bool completed = false;
    operation->OnCompleted([&] { completed = true; });
    engine.StepFrames(5);
    EXPECT_TRUE(engine::GameObject::Find("in A"));
    EXPECT_FALSE(operation->isDone());
    // A held load stops at 0.9; the last tenth is the activation itself.
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    operation->allowSceneActivation = true;
    engine.StepFrames(1);
    EXPECT_TRUE(engine::GameObject::Find("in B"));
    EXPECT_FALSE(engine::GameObject::Find("in A"));
    EXPECT_TRUE(operation->isDone() && completed);
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
}

TEST(AsyncOperationTest, AllowedAtOnceLoadsInTheNextFrameAndUnknownNamesAreRefused) {
    engine::Engine engine;
    engine.RegisterScene("A", [] {});
    engine.RegisterScene("B", [] { engine::GameObject::Create("in B"); });
    engine.LoadSceneNow("A");
    auto operation = engine::SceneManager::LoadSceneAsync("B");
    // The request alone doesn't build the scene; the step below does.
    EXPECT_FALSE(engine::GameObject::Find("in B"));
    engine.StepFrames(1);
    EXPECT_TRUE(engine::GameObject::Find("in B"));
    engine::LogCapture log;
    auto unknown = engine::SceneManager::LoadSceneAsync("Nowhere");
    engine.StepFrames(2);
    EXPECT_FALSE(unknown->isDone());
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' can't be loaded"));
}

} // namespace
