/*
 * Applies the options to the engine and its global services before the first frame. Prepare works
 * in dependency order: log and seed, data folder, settings store, journals, configuration, ads,
 * and finally the scenes. It stops at the first failure with a message, and earlier steps are not
 * undone. LoadFirstScene is a separate call because the scenes must be registered and the caller
 * may have a window to open in between.
 */
#include "app/ProgramSetup.h"

#include "app/SceneRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "hub/DataGame.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace app {

std::string ProgramSetup::DefaultDataDir() {
    // A variable that is set but empty counts as missing; otherwise the result would be a relative
    // path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "minigames").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".local" / "share" / "minigames").string();
    return "minigames-data";
}

int ProgramSetup::ClockSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the upper 32 bits into the lower ones before the cut to 32, so both halves affect the
    // seed. With 5 in the upper half and 3 in the lower, the result is 5 ^ 3 = 6.
    const auto mixed = static_cast<std::uint64_t>(ticks) ^ (static_cast<std::uint64_t>(ticks) >> 32);
    return static_cast<int>(static_cast<std::uint32_t>(mixed));
}

bool ProgramSetup::Prepare(const Options& options, engine::Engine& engine, const SceneRegistrar& registrar,
                           std::ostream& err) {
    // Comes first so that --log already holds when the seed is logged below.
    engine::LogSettings::SetForced(options.log);
    // Tests whether a seed was given, not its value, so --seed 0 counts.
    if (options.seed) {
        engine::Random::InitState(*options.seed);
    } else if (!options.headless) {
        // Each launch of the window deals a new first game; the seed is logged
        // so a run can be repeated with --seed.
        const int seed = ClockSeed();
        engine::Random::InitState(seed);
        engine::Log(engine::Str("Random seed ", seed));
    }

    std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code error;
    // The return value is ignored because it is false for a folder that already exists; `error`
    // and the is_directory test decide instead.
    std::filesystem::create_directories(dataDir, error);
    if (error || !std::filesystem::is_directory(dataDir, error)) {
        err << "minigames: cannot create the data folder '" << dataDir << "'"
            << (error ? ": " + error.message() : std::string()) << '\n';
        return false;
    }
    engine::Application::SetPersistentDataPath(dataDir);
    // Needs the folder made above, since the settings file is opened inside it.
    engine::PlayerPrefs::Use(engine::SettingsStore::OpenFile(std::filesystem::path(dataDir) / "settings.sqlite3"));

    if (!options.journalDir.empty()) {
        engine.Journals().SetDirectory(options.journalDir);
        // Looks at the disk after SetDirectory, so a folder that could not be made ends the run
        // here.
        if (!std::filesystem::is_directory(options.journalDir, error)) {
            err << "minigames: cannot create the journal folder '" << options.journalDir << "'\n";
            return false;
        }
    }
    std::string configError;
    if (!hub::LoadConfiguration(MINIGAMES_ASSETS_DIR, options.configPath, configError)) {
        err << "minigames: configuration refused: " << configError << '\n';
        return false;
    }
    // Runs even without --ads, as the option defaults to "fill".
    if (std::string adsError = engine::AdNetwork::Current().RunCommand(options.ads); !adsError.empty()) {
        err << "minigames: " << adsError << '\n';
        return false;
    }
    if (!options.installed.empty())
        engine::AndroidBridge::SetInstalledPackages(engine::AndroidBridge::ParsePackageList(options.installed));
    engine::UrlOpener::SetOpenInBrowser(options.openUrls);

    InstallScriptHooks();
    // An empty std::function tests false, so a caller that sets no registrar gets the program's
    // full scene table.
    if (registrar)
        registrar();
    else
        RegisterAllScenes();
    return true;
}

bool ProgramSetup::LoadFirstScene(engine::Engine& engine, std::ostream& err) {
    // Guards the request for index 0, which needs at least one registered scene.
    if (engine.SceneCount() == 0) {
        err << "minigames: no scene is registered\n";
        return false;
    }
    engine.LoadScene(0);
    return true;
}

} // namespace app
