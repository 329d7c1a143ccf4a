/*
 * Exercises the static PlayerPrefs calls, which pass to one active store shared by the process.
 * Without any set-up that is an in-memory store. Use puts another in its place, and null brings a
 * new empty one.
 */
#include "engine/store/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlayerPrefs, WorksOutOfTheBoxOnAnInMemoryStore) {
    EXPECT_TRUE(PlayerPrefs::Store().IsInMemory());
    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Ada");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    // The key holds an int, so asking for a string gives the default.
    EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");

    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST(PlayerPrefs, UseInstallsTheActiveStore) {
    auto store = SettingsStore::OpenInMemory();
    store->SetInt("level", 4);
    PlayerPrefs::Use(store);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    PlayerPrefs::SetInt("level", 5);
    EXPECT_EQ(store->GetInt("level"), 5);

    PlayerPrefs::Use(nullptr); // back to a fresh in-memory store
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    // The store taken out keeps its own values.
    EXPECT_EQ(store->GetInt("level"), 5);
}

} // namespace
} // namespace engine
