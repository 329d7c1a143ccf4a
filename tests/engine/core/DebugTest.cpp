/*
 * Checks that a debug line drawn without an engine is dropped, and that one drawn with an engine
 * stays listed until steps of 0.1 s have used up its duration.
 */
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DebugTest, LinesStayForTheirDuration) {
    EXPECT_TRUE(Debug::Lines().empty()); // no engine: nothing kept, no crash
    Debug::DrawLine({0, 0, 0}, {1, 0, 0});
    Engine engine;
    engine.Step(0.1f);
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red());         // this frame only
    Debug::DrawRay({1, 2, 3}, {0, 1, 0}, Color::green(), 0.25f); // three more frames at 0.1 s
    ASSERT_EQ(Debug::Lines().size(), 2u);
    EXPECT_EQ(Debug::Lines()[0].colour, Color::red());
    // A ray takes a start and a direction: (1, 2, 3) plus (0, 1, 0) ends at (1, 3, 3).
    EXPECT_EQ(Debug::Lines()[1].to, Vector3(1, 3, 3));
    engine.Step(0.1f);
    ASSERT_EQ(Debug::Lines().size(), 1u);
    EXPECT_EQ(Debug::Lines()[0].colour, Color::green());
    engine.Step(0.1f);
    EXPECT_EQ(Debug::Lines().size(), 1u);
    engine.Step(0.1f);
    EXPECT_TRUE(Debug::Lines().empty());
}
