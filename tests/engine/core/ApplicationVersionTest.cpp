/*
 * Checks that the version has a default and can be replaced.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

TEST(ApplicationVersionTest, DefaultsAndCanBeSet) {
    EXPECT_EQ(engine::Application::version(), "1.0.0");
    engine::Application::SetVersion("1.1.0");
    EXPECT_EQ(engine::Application::version(), "1.1.0");
}
