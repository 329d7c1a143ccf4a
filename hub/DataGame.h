#pragma once
// The hub's outside addresses and identifiers. Read from assets/config.json
// (a flat JSON object), optionally overridden by `--config FILE`.
#include <string>
#include <vector>

namespace hub {

class DataGame {
public:
    static std::string AdmobBannerAndorid;
    static std::string AdmobInerstitialAndorid;
    static std::string AdmobInerstitialAndoridSPLAT;
    static std::string AdmobReWardD;
    // Address of the cross-promotion list.
    static std::string url;
};

// The values DataGame does not hold.
struct HubConfig {
    std::string storePrefix = "market://details?id=";
    // The store's search for a publisher; the encoded company name follows it.
    std::string storeSearchPrefix = "market://search?q=pub:";
    std::string applicationId = "com.minigames.collection";
    std::string socialPage = "https://social.minigames.example/collection";
    std::string privacyPolicy = "https://minigames.example/privacy";
    std::string developerPage = "https://store.minigames.example/developer?id=Minigames+Collection";
    // Targeted request settings of the interstitial units.
    std::string requestTestDevice = "SIMULATOR";
    std::string requestKeyword = "game";
    std::string requestGender = "male"; // "male", "female", "unknown" or "" (none sent)
    std::string requestBirthday = "1985-01-01";
    bool requestChildDirected = false;
    std::string requestExtraKey = "color_bg";
    std::string requestExtraValue = "9B30FF";
    // The program's own names (Application::productName, companyName).
    std::string productName = "Minigames";
    std::string companyName = "Minigames Collection";
    // The page the helper library's connectivity probe fetches.
    std::string internetCheckUrl = "https://example.com/";

    static HubConfig& Current();
    // The app's own store page: prefix and identifier, nothing between.
    static std::string StoreLink();
};

// Reads a config file of the flat form and applies it. An unknown key or a
// value of the wrong type is refused: the file is not applied, `error` says
// why.
bool ApplyConfigFile(const std::string& path, std::string& error);
bool ApplyConfigText(const std::string& text, const std::string& origin, std::string& error);
// The program's configuration: <assets>/config.json, then the override file
// when one is given. Without a "url" the list address is the bundled list,
// file://<assets>/promotion/list.txt.
bool LoadConfiguration(const std::string& assetsDir, const std::string& overridePath, std::string& error);
// The keys a config file may hold.
std::vector<std::string> ConfigKeys();

} // namespace hub
