/*
 * Checks the program's names, the playing flag and the development switch. All are static, so
 * defaults have to be read before the setters run.
 */
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ApplicationTest, NamesDefaultAndAreSetByTheProgram) {
    EXPECT_EQ(Application::productName(), "Minigames");
    EXPECT_EQ(Application::companyName(), "Minigames Collection");
    Application::SetProductName("Other");
    Application::SetCompanyName("Other Company");
    EXPECT_EQ(Application::productName(), "Other");
    EXPECT_EQ(Application::companyName(), "Other Company");
}

TEST(ApplicationTest, PlayingWhileAnEngineRuns) {
    EXPECT_FALSE(Application::isPlaying());
    {
        // The flag follows the engine's lifetime: constructing it sets the flag and leaving this
        // block clears it.
        Engine engine;
        EXPECT_TRUE(Application::isPlaying());
    }
    EXPECT_FALSE(Application::isPlaying());
}

TEST(ApplicationTest, DevelopmentBuildIsOffByDefaultAndSwitchable) {
    EXPECT_FALSE(Application::isDevelopmentBuild());
    Application::SetDevelopmentBuild(true);
    EXPECT_TRUE(Application::isDevelopmentBuild());
}
