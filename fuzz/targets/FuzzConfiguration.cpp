/*
 * Resets the shared configuration, applies the input as a config file, and compares the state
 * before and after when it is refused.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "hub/DataGame.h"

#include "engine/services/UrlOpener.h"

#include <initializer_list>
#include <string>

namespace fuzz {
namespace {

// Joins the settings into one string for comparison. The separator after each field makes text
// that moved from one field to its neighbour show up as a change.
std::string Snapshot() {
    const hub::HubConfig& c = hub::HubConfig::Current();
    std::string all;
    for (const std::string* field : std::initializer_list<const std::string*>{
             &hub::DataGame::AdmobBannerAndorid, &hub::DataGame::AdmobInerstitialAndorid,
             &hub::DataGame::AdmobInerstitialAndoridSPLAT, &hub::DataGame::AdmobReWardD, &hub::DataGame::url,
             &c.storePrefix, &c.applicationId, &c.socialPage, &c.privacyPolicy, &c.developerPage, &c.requestTestDevice,
             &c.requestKeyword, &c.requestGender, &c.requestBirthday, &c.requestExtraKey, &c.requestExtraValue})
        all += *field + '\x1f';
    all += c.requestChildDirected ? '1' : '0';
    return all;
}

} // namespace

// A refused file changes nothing; an accepted one leaves an openable store prefix.
int FuzzConfiguration(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    // The configuration outlives a call, so it is reset to keep one input's settings out of the
    // next run.
    hub::HubConfig::Current() = hub::HubConfig{};
    // A known address makes an overwrite by a refused file visible. It has to be set before the
    // first snapshot.
    hub::DataGame::url = "https://before.example/list.txt";
    const std::string before = Snapshot();
    std::string error;
    const bool accepted =
        hub::ApplyConfigText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", error);
    if (accepted) {
        Check(error.empty(), "an accepted file has no error");
        // The prefix is tested with something appended, as a full store address would be.
        Check(engine::UrlOpener::IsAllowed(hub::HubConfig::Current().storePrefix + "x"),
              "the store prefix stays openable", hub::HubConfig::Current().storePrefix);
    } else {
        Check(!error.empty(), "a refusal says why");
        Check(Snapshot() == before, "a refused file changes nothing", error);
    }
    return 0;
}

} // namespace fuzz
