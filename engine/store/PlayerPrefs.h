#pragma once
// The static settings facade the game code calls, named as the common engines
// name it. Every call goes to the active SettingsStore: the one installed with
// Use(), or an in-memory store created on first use when none is installed (so
// tests work out of the box). The program installs the file store at start.
#include "engine/store/SettingsStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // A no-op: every write has already gone through. Kept because game code calls it.
    static void Save();

    // Installs the active store; nullptr goes back to a fresh in-memory one.
    static void Use(std::shared_ptr<SettingsStore> store);
    // The active store, created in memory when none is installed.
    static SettingsStore& Store();
};

} // namespace engine
