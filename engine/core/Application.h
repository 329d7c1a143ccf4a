#pragma once
// What the program knows about itself and its host.
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer, LinuxEditor };

enum class SystemLanguage {
    Unknown,
    English,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Japanese,
    Korean,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Arabic,
    Turkish,
    Vietnamese,
    Indonesian,
    Thai,
    Hindi,
    Polish,
    Dutch,
};

class Application {
public:
    static std::string identifier();
    static void SetIdentifier(std::string id);
    static std::string version();
    // The program sets it once at start; tests use it to play an update.
    static void SetVersion(std::string version);
    // Set by the program from its configuration ("productName",
    // "companyName").
    static std::string productName();
    static void SetProductName(std::string name);
    static std::string companyName();
    static void SetCompanyName(std::string name);
    // True while an engine runs the frame loop.
    static bool isPlaying();
    // Development builds (the MINIGAMES_DEVELOPMENT_BUILD CMake option) get
    // development-only keys, test menus and debug drawing. Tests may switch it.
    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    // Whether the running platform is in the list (the platform selectors' rule).
    static bool RunsOnAnyOf(const std::vector<RuntimePlatform>& platforms);
    static bool isMobilePlatform();
    static bool isEditor() { return false; }
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // From LANG/LC_ALL (e.g. "fr_FR.UTF-8" -> French).
    static SystemLanguage LanguageFromLocale(const std::string& locale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Ends the program after the current frame.
    static void Quit();
    static bool QuitRequested();
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
};

} // namespace engine
