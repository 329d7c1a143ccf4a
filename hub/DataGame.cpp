/*
 * Keeps the configuration in static strings and one shared HubConfig, and overwrites them from
 * flat JSON objects. LoadConfiguration sets the default list address, applies the bundled file,
 * then the override, and last passes the names to engine::Application. Both files go through
 * ApplyConfigText, which checks the document against the table from Fields before writing a value.
 * A later file replaces just the keys it names.
 */
#include "hub/DataGame.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/services/UrlOpener.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace hub {

std::string DataGame::AdmobBannerAndorid = "stand-in/banner";
std::string DataGame::AdmobInerstitialAndorid = "stand-in/interstitial";
std::string DataGame::AdmobInerstitialAndoridSPLAT = "stand-in/interstitial-splash";
std::string DataGame::AdmobReWardD = "stand-in/rewarded";
std::string DataGame::url;

HubConfig& HubConfig::Current() {
    // Built on the first call and alive until the program ends, which lets Fields hand out
    // pointers into it.
    static HubConfig config;
    return config;
}

std::string HubConfig::StoreLink() {
    return Current().storePrefix + Current().applicationId;
}

namespace {

// kind decides which pointer is dereferenced: text for String, flag for Bool. The other one is
// null, so a row with the wrong kind would write through a null pointer.
struct Field {
    const char* key;
    enum Kind { String, Bool } kind;
    std::string* text;
    bool* flag;
};

// One row here is enough for a new key to be accepted, type-checked, applied and listed by
// ConfigKeys. The rows point at static storage, so they stay valid in each new copy of the table.
std::vector<Field> Fields() {
    HubConfig& c = HubConfig::Current();
    return {
        {"AdmobBannerAndorid", Field::String, &DataGame::AdmobBannerAndorid, nullptr},
        {"AdmobInerstitialAndorid", Field::String, &DataGame::AdmobInerstitialAndorid, nullptr},
        {"AdmobInerstitialAndoridSPLAT", Field::String, &DataGame::AdmobInerstitialAndoridSPLAT, nullptr},
        {"AdmobReWardD", Field::String, &DataGame::AdmobReWardD, nullptr},
        {"url", Field::String, &DataGame::url, nullptr},
        {"storePrefix", Field::String, &c.storePrefix, nullptr},
        {"storeSearchPrefix", Field::String, &c.storeSearchPrefix, nullptr},
        {"applicationId", Field::String, &c.applicationId, nullptr},
        {"socialPage", Field::String, &c.socialPage, nullptr},
        {"privacyPolicy", Field::String, &c.privacyPolicy, nullptr},
        {"developerPage", Field::String, &c.developerPage, nullptr},
        {"requestTestDevice", Field::String, &c.requestTestDevice, nullptr},
        {"requestKeyword", Field::String, &c.requestKeyword, nullptr},
        {"requestGender", Field::String, &c.requestGender, nullptr},
        {"requestBirthday", Field::String, &c.requestBirthday, nullptr},
        {"requestChildDirected", Field::Bool, nullptr, &c.requestChildDirected},
        {"requestExtraKey", Field::String, &c.requestExtraKey, nullptr},
        {"requestExtraValue", Field::String, &c.requestExtraValue, nullptr},
        {"productName", Field::String, &c.productName, nullptr},
        {"companyName", Field::String, &c.companyName, nullptr},
        {"internetCheckUrl", Field::String, &c.internetCheckUrl, nullptr},
    };
}

} // namespace

std::vector<std::string> ConfigKeys() {
    std::vector<std::string> keys;
    for (const Field& f : Fields())
        keys.emplace_back(f.key);
    return keys;
}

bool ApplyConfigText(const std::string& text, const std::string& origin, std::string& error) {
    // The false argument turns parse exceptions off; malformed text gives a discarded value, which
    // is reported through error.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = origin + ": not a JSON object";
        return false;
    }
    const std::vector<Field> fields = Fields();
    // Check everything first, so a refused file changes nothing.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return it.key() == f.key; });
        if (field == fields.end()) {
            error = origin + ": unknown key \"" + it.key() + "\"";
            return false;
        }
        // Nothing is converted: "requestChildDirected" given as the string "true" is refused, and
        // so is a null for any key.
        bool ok = field->kind == Field::String ? it.value().is_string() : it.value().is_boolean();
        if (!ok) {
            error =
                origin + ": \"" + it.key() + "\" must be a " + (field->kind == Field::String ? "string" : "boolean");
            return false;
        }
    }
    // The probe is a web request: no file or other scheme.
    if (auto probe = doc.find("internetCheckUrl"); probe != doc.end()) {
        const std::string address = probe->get<std::string>();
        if (!address.starts_with("https://") && !address.starts_with("http://")) {
            error = origin + ": \"internetCheckUrl\" must start with https:// or http://";
            return false;
        }
    }
    // Store links are opened only for the schemes the link opener allows.
    if (auto prefix = doc.find("storePrefix");
        prefix != doc.end() && !engine::UrlOpener::IsAllowed(prefix->get<std::string>() + "x")) {
        // The "x" added for the test takes the place of the identifier that StoreLink appends, so
        // a complete address is judged and not a bare prefix.
        error = origin + ": \"storePrefix\" must start with http://, https:// or market://";
        return false;
    }
    // Keys absent from the document keep their present values; an empty object changes nothing and
    // still succeeds.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        for (const Field& f : fields)
            if (it.key() == f.key) {
                if (f.kind == Field::String)
                    *f.text = it.value().get<std::string>();
                else
                    *f.flag = it.value().get<bool>();
            }
    return true;
}

bool ApplyConfigFile(const std::string& path, std::string& error) {
    std::string text;
    if (!engine::ReadTextFile(path, text, error))
        return false;
    // The path goes along as the origin, so each message names the file at fault.
    return ApplyConfigText(text, path, error);
}

bool LoadConfiguration(const std::string& assetsDir, const std::string& overridePath, std::string& error) {
    const std::filesystem::path assets = std::filesystem::absolute(assetsDir);
    DataGame::url = "file://" + (assets / "promotion" / "list.txt").string();
    const std::filesystem::path bundled = assets / "config.json";
    // A missing bundled file is accepted and the built-in defaults stay. An override that was
    // named must be readable and valid.
    if (std::filesystem::exists(bundled) && !ApplyConfigFile(bundled.string(), error))
        return false;
    if (!overridePath.empty() && !ApplyConfigFile(overridePath, error))
        return false;
    // Done after both files, so the engine gets the final names; a refused file returns earlier
    // and leaves these three unset.
    engine::Application::SetIdentifier(HubConfig::Current().applicationId);
    engine::Application::SetProductName(HubConfig::Current().productName);
    engine::Application::SetCompanyName(HubConfig::Current().companyName);
    return true;
}

} // namespace hub
