/*
 * Forwards static settings calls to one shared SettingsStore, which is held in a function-local
 * static and filled on demand by Store. The results of writes and deletes are dropped here, so
 * game code does not learn of a failed write from the call.
 */
#include "engine/store/PlayerPrefs.h"

#include <utility>

namespace engine {
namespace {
std::shared_ptr<SettingsStore>& Active() {
    static std::shared_ptr<SettingsStore> active;
    return active;
}
} // namespace

// The previous store is released here. A reference obtained earlier from Store stays valid only
// while someone else still owns that store.
void PlayerPrefs::Use(std::shared_ptr<SettingsStore> store) {
    Active() = std::move(store);
}

SettingsStore& PlayerPrefs::Store() {
    std::shared_ptr<SettingsStore>& active = Active();
    // The check runs on each call, so a store removed with Use(nullptr) is replaced at the next
    // access.
    if (!active)
        active = SettingsStore::OpenInMemory();
    return *active;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Save();
}

} // namespace engine
