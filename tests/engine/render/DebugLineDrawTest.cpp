// Debug lines reach the draw list in development builds only.
#include "RenderTestScene.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace {

using DebugLineDrawTest = RenderTestScene;

TEST_F(DebugLineDrawTest, DrawnOnlyInDevelopmentBuilds) {
    Run([] { OrthoCamera(); });
    engine::Debug::DrawLine({-1, 0, 0}, {1, 0, 0}, engine::Color::red(), 1.0f);
    engine.StepFrames(1);
    EXPECT_TRUE(List().FromSource("Debug").empty());
    EXPECT_EQ(engine::Debug::Lines().size(), 1u); // kept all the same

    engine::Application::SetDevelopmentBuild(true);
    engine.StepFrames(1);
    const auto commands = List().FromSource("Debug");
    ASSERT_EQ(commands.size(), 1u);
    const engine::Rect bounds = List().Bounds(*commands[0]);
    EXPECT_NEAR(bounds.width, 192, 0.01f); // two units at 96 pixels a unit
    EXPECT_NEAR(bounds.height, 1, 0.01f);
    EXPECT_TRUE(List().vertices[commands[0]->firstVertex].color == engine::Color32(255, 0, 0, 255));
}

} // namespace
