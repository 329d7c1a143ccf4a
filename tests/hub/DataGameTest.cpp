/*
 * Loads the bundled configuration and lays overrides over it, checking the results in the static
 * DataGame and HubConfig values and in the application names. Those values are shared by the whole
 * process, so the tests reset or reload what they compare. Overrides come either as text or as a
 * file path, and a refused one has to name its reason in the error string.
 */
#include "hub/DataGame.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace hub;

TEST(DataGameTest, BundledConfigurationAndItsDefaults) {
    std::string error;
    ASSERT_TRUE(LoadConfiguration(MINIGAMES_SOURCE_DIR "/assets", "", error)) << error;
    // A search limited to position 0 is a prefix test: the bundled list path must have become a
    // file address.
    EXPECT_EQ(DataGame::url.rfind("file://", 0), 0u);
    EXPECT_TRUE(DataGame::url.ends_with("/assets/promotion/list.txt"));
    EXPECT_EQ(HubConfig::StoreLink(), "market://details?id=com.minigames.collection");
}

TEST(DataGameTest, OverridesAreCheckedBeforeAnyIsApplied) {
    struct Case {
        const char* text;
        bool accepted;
        const char* errorFragment;
    };
    const Case cases[] = {
        {R"({"url": "https://lists.example/promo.txt", "requestChildDirected": true})", true, ""},
        {R"({"AdmobReWardD": "x", "colour": "red"})", false, "unknown key \"colour\""},
        {R"({"AdmobReWardD": "x", "url": 5})", false, "\"url\" must be a string"},
        {R"({"requestChildDirected": "yes"})", false, "must be a boolean"},
        {R"({"storePrefix": "itms://app/"})", false, "\"storePrefix\" must start with"},
        {R"({"internetCheckUrl": "https://probe.example/"})", true, ""},
        {R"({"internetCheckUrl": "file:///etc/hosts"})", false, "\"internetCheckUrl\" must start with"},
        {R"([1, 2])", false, "not a JSON object"},
        {R"({"url": )", false, "not a JSON object"},
    };
    // Both fields are reset for each case, so a value left by an accepted case cannot hide a
    // change. In the "colour" case the valid AdmobReWardD comes first and must still not be
    // applied.
    for (const Case& c : cases) {
        DataGame::url = "before";
        DataGame::AdmobReWardD = "before";
        std::string error;
        EXPECT_EQ(ApplyConfigText(c.text, "test.json", error), c.accepted) << c.text;
        // Accepted cases carry an empty fragment, which is found at position 0 in any text, so
        // this line tests refused cases only.
        EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
        if (!c.accepted) {
            EXPECT_EQ(DataGame::url, "before"); // a refused file changes nothing
            EXPECT_EQ(DataGame::AdmobReWardD, "before");
        }
    }
    // Set by the first case; the later refused "yes" and the accepted file without this key leave
    // it true.
    EXPECT_TRUE(HubConfig::Current().requestChildDirected);
}

TEST(DataGameTest, OverrideFilesThatCannotBeConfigurationAreErrors) {
    char folder[] = "/tmp/config-test-XXXXXX";
    // mkdtemp writes the final name into the array, which therefore cannot be a constant string.
    ASSERT_TRUE(mkdtemp(folder));
    const std::filesystem::path huge = std::filesystem::path(folder) / "huge.json";
    std::ofstream(huge) << "{}";
    // One byte above 16 MiB, the smallest size that must be refused. The content before the
    // padding is valid JSON, so size is the only reason.
    std::filesystem::resize_file(huge, 16u * 1024u * 1024u + 1u);
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/config.json", "cannot read '/nonexistent/config.json'"},
        {folder, "is a folder"},
        {huge.string(), "larger than 16 MiB"},
    };
    for (const auto& [path, fragment] : cases) {
        DataGame::url = "before";
        std::string error;
        EXPECT_FALSE(LoadConfiguration(MINIGAMES_SOURCE_DIR "/assets", path, error));
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

TEST(DataGameTest, ProgramNamesComeFromTheConfiguration) {
    std::string error;
    ASSERT_TRUE(LoadConfiguration(MINIGAMES_SOURCE_DIR "/assets", "", error)) << error;
    EXPECT_EQ(engine::Application::productName(), "Minigames");
    EXPECT_EQ(engine::Application::companyName(), "Minigames Collection");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "names-override.json";
    std::ofstream(file) << R"({"productName": "Other Game"})";
    // The override names just the product, so the company name has to come from the bundled file
    // again.
    ASSERT_TRUE(LoadConfiguration(MINIGAMES_SOURCE_DIR "/assets", file.string(), error)) << error;
    std::filesystem::remove(file);
    EXPECT_EQ(engine::Application::productName(), "Other Game");
    EXPECT_EQ(engine::Application::companyName(), "Minigames Collection");
}
