/*
 * Checks a debug flag that a development build forces on, and a circle drawn as debug lines. Both
 * work on state shared by the whole process, which the tests set and read directly.
 */
#include "HelpersFixture.h"

#include "helpers/DebugHelper.h"
#include "helpers/Extensions.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace {

using helpers::DebugHelper;

// The first check needs the flag untouched in this process, and the build setting is put back at
// the end for later tests.
TEST(DebugHelperTest, FlagByBuildAndSetting) {
    engine::Application::SetDevelopmentBuild(false);
    EXPECT_FALSE(DebugHelper::isDebugBuild()); // never set
    DebugHelper::SetDebugBuild(true);
    EXPECT_TRUE(DebugHelper::isDebugBuild());
    DebugHelper::SetDebugBuild(false);
    EXPECT_FALSE(DebugHelper::isDebugBuild());
    engine::Application::SetDevelopmentBuild(true);
    EXPECT_TRUE(DebugHelper::isDebugBuild()); // whatever was set
    engine::Application::SetDevelopmentBuild(false);
}

using DrawVectorTest = HelpersFixture;

TEST_F(DrawVectorTest, CircleOfDebugLinesAroundThePoint) {
    LoadFirst();
    helpers::Extensions::DrawVector3({1, 2, 9}, 0.5f, std::nullopt, 2.0f);
    const auto& lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 50u); // radius x 20 / 0.2 segments
    for (const auto& line : lines) {
        // The given z of 9 is dropped: the circle lies at z = 0.
        EXPECT_NEAR((line.from - engine::Vector3{1, 2, 0}).magnitude(), 0.5f, 1e-4f);
        EXPECT_EQ(line.colour, engine::Color::white());
    }
    EXPECT_NEAR((lines.back().to - lines.front().from).magnitude(), 0.0f, 1e-4f); // closed
    // 0.001 x 20 / 0.2 = 0.1, which rounds down to no segments.
    helpers::Extensions::DrawVector2({0, 0}, 0.001f, engine::Color::red(), 0.0f); // below one segment: nothing
    EXPECT_EQ(engine::Debug::Lines().size(), 50u);
}

} // namespace
