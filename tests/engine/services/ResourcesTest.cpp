/*
 * Loads assets by name from a root folder that each fixture test builds afresh under the temp
 * directory. Files are placed both inside and beside the assets folder, so a lookup that strays
 * gives a different result. The last test uses the real source tree instead.
 */
#include "engine/services/Resources.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("resources-" + std::to_string(::getpid()));
        fs::remove_all(root);
        previousRoot = Resources::Root();
        Write("RandomLevels.json", "[1,2]");
        Write("levels/Map2.tmx", "two");
        Write("levels/Map1.tmx", "one");
        Write("levels/.hidden", "no");
        Write("outside.txt", "secret");
        // Write works from the temp root, not from the resource root, so the files above this line
        // stay outside the assets folder. RandomLevels.json exists in both places with different
        // text, which shows up a wrong root.
        Resources::SetRoot(root / "assets");
        Write("assets/RandomLevels.json", "{\"rooms\":[1,2]}");
        Write("assets/strings/en/b.xml", "<b/>");
        Write("assets/strings/en/a.xml", "<a/>");
        Write("assets/strings/en/.swap", "no");
        Write("assets/strings/en/sub/c.xml", "<c/>");
    }
    void TearDown() override {
        // The root is shared by the whole process, so it is put back for the tests that follow.
        Resources::SetRoot(previousRoot);
        fs::remove_all(root);
    }
    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    fs::path root;
    fs::path previousRoot;
};

TEST_F(ResourcesTest, LoadsByNameWithOrWithoutExtension) {
    for (const char* name : {"RandomLevels", "RandomLevels.json"}) {
        auto asset = Resources::Load(name);
        ASSERT_TRUE(asset) << name;
        EXPECT_EQ(asset->name(), "RandomLevels");
        EXPECT_EQ(asset->text(), "{\"rooms\":[1,2]}");
        EXPECT_EQ(asset->bytes().size(), asset->text().size());
    }
    EXPECT_EQ(Resources::Locate("strings/en/a"), root / "assets/strings/en/a.xml");

    engine::LogCapture log;
    EXPECT_FALSE(Resources::Load("Missing"));
    EXPECT_FALSE(Resources::Load(""));
    EXPECT_TRUE(log.Lines().empty()); // absent is not an error
}

TEST_F(ResourcesTest, LoadAllIsSortedAndDirectOnly) {
    // b.xml was written before a.xml, so the order is the loader's work; the dot file and
    // sub/c.xml are left out.
    auto all = Resources::LoadAll("strings/en");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "a");
    EXPECT_EQ(all[1]->name(), "b");
    EXPECT_TRUE(Resources::LoadAll("strings/fr").empty());
}

TEST_F(ResourcesTest, NamesLeavingTheFolderAreRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(Resources::Load("../outside"));
    EXPECT_FALSE(Resources::Load("strings/../../outside.txt"));
    EXPECT_FALSE(Resources::Load((root / "outside.txt").string()));
    EXPECT_TRUE(Resources::LoadAll("../levels").empty());
    EXPECT_TRUE(log.Contains("outside the assets folder"));
}

TEST(ResourcesDefaultTest, DefaultRootIsTheSourceTreeAssets) {
    EXPECT_EQ(fs::weakly_canonical(Resources::Root()), fs::weakly_canonical(fs::path(MINIGAMES_SOURCE_DIR) / "assets"));
    EXPECT_TRUE(Resources::Load("promotion/list"));
}

} // namespace
