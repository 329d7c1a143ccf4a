/*
 * Keeps the program's identity, platform, language and run settings in one process-wide record
 * behind static accessors. Most calls just read or write a field of it. The language is the
 * exception: it is worked out from the environment on first request unless it was set before.
 * Whether the program is playing is not stored but asked of the engine.
 */
#include "engine/core/Application.h"

#include <algorithm>

#include "engine/core/Engine.h"

#include <cstdlib>
#include <utility>

namespace engine {
namespace {
// The defaults hold until a setter replaces them; dataPath starts empty, so it has to be set
// before anything builds a path from it.
struct AppState {
    std::string identifier = "com.minigames.collection";
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool languageSet = false;
    SystemLanguage language = SystemLanguage::English;
    int targetFrameRate = -1;
    bool quit = false;
    std::string dataPath;
    std::string productName = "Minigames";
    std::string companyName = "Minigames Collection";
#ifdef MINIGAMES_DEVELOPMENT_BUILD
    // The build option only picks the starting value; SetDevelopmentBuild can change it at run
    // time.
    bool development = true;
#else
    bool development = false;
#endif
};
// A function-local static is built on first use, so the record is ready even for calls made while
// other static objects are being initialised.
AppState& State() {
    static AppState state;
    return state;
}
} // namespace

// Returns a copy, so a string the caller keeps does not change with a later SetIdentifier. The
// other string getters do the same.
std::string Application::identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string id) {
    State().identifier = std::move(id);
}
std::string Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
std::string Application::productName() {
    return State().productName;
}
void Application::SetProductName(std::string name) {
    State().productName = std::move(name);
}
std::string Application::companyName() {
    return State().companyName;
}
void Application::SetCompanyName(std::string name) {
    State().companyName = std::move(name);
}
// True for as long as an engine exists, so it turns false again once the engine is gone.
bool Application::isPlaying() {
    return Engine::Exists();
}
bool Application::isDevelopmentBuild() {
    return State().development;
}
void Application::SetDevelopmentBuild(bool development) {
    State().development = development;
}
RuntimePlatform Application::platform() {
    return State().platform;
}
// An empty list matches no platform and gives false.
bool Application::RunsOnAnyOf(const std::vector<RuntimePlatform>& platforms) {
    return std::find(platforms.begin(), platforms.end(), platform()) != platforms.end();
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}
bool Application::isMobilePlatform() {
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},    {"it", SystemLanguage::Italian},    {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"zh", SystemLanguage::Chinese},    {"ar", SystemLanguage::Arabic},     {"tr", SystemLanguage::Turkish},
        {"vi", SystemLanguage::Vietnamese}, {"id", SystemLanguage::Indonesian}, {"th", SystemLanguage::Thai},
        {"hi", SystemLanguage::Hindi},      {"pl", SystemLanguage::Polish},     {"nl", SystemLanguage::Dutch},
    };
    // Only the first two characters count and case matters: "pt_BR.UTF-8" gives "pt" and
    // Portuguese, and both "zh_CN" and "zh_TW" give plain Chinese. A shorter string is taken
    // whole.
    std::string code = locale.substr(0, 2);
    for (const auto& [prefix, language] : table)
        if (code == prefix)
            return language;
    // No locale, or one of the two neutral ones, means English; any other code missing from the
    // table, such as "sv_SE", is Unknown.
    return locale.empty() || locale == "C" || locale == "POSIX" ? SystemLanguage::English : SystemLanguage::Unknown;
}

// The answer is cached, so later changes to the environment have no effect.
SystemLanguage Application::systemLanguage() {
    AppState& state = State();
    if (!state.languageSet) {
        const char* lang = std::getenv("LC_ALL");
        // LC_ALL goes before LANG, and an empty value counts as unset. With neither variable the
        // locale is empty and the result is English.
        if (!lang || !*lang)
            lang = std::getenv("LANG");
        state.language = LanguageFromLocale(lang ? lang : "");
        state.languageSet = true;
    }
    return state.language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
    // Marks the language as decided, so systemLanguage does not replace it with the one from the
    // environment.
    State().languageSet = true;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
// Only raises a flag and returns, so the caller's code runs on; the flag takes effect where
// QuitRequested is polled.
void Application::Quit() {
    State().quit = true;
}
bool Application::QuitRequested() {
    return State().quit;
}
std::string Application::persistentDataPath() {
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}

} // namespace engine
