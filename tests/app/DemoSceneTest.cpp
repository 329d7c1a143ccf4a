#include "app/DemoScene.h"

#include "app/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoSceneTest, IsRegisteredAndDrawsItsShapesAndTitle) {
    engine::Engine engine;
    app::RegisterAllScenes();
    engine.LoadSceneNow(app::DemoScene::NAME);
    ASSERT_EQ(engine.ActiveScene().name, "Demo");
    engine.StepFrames(2);
    const engine::DrawList& list = engine::RenderSystem::Get().LastDrawList();
    EXPECT_NE(list.FindText("Mini Games"), nullptr);
    for (const char* shape : {"Red", "Green", "Blue", "Box"})
        EXPECT_GE(list.IndexOf(shape), 0) << shape;
}

} // namespace
