/*
 * Holds the table of harnesses by name, and the failure and log helpers they share.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<NamedHarness>& Harnesses() {
    static const std::vector<NamedHarness> harnesses = {
        {"promotion_list", FuzzPromotionList}, {"image", FuzzImageDecoding},
        {"config", FuzzConfiguration},         {"script", FuzzScript},
        {"command_line", FuzzCommandLine},     {"info_hold", FuzzInfoHold},
        {"store_file", FuzzSettingsStoreFile}, {"store_api", FuzzSettingsStoreApi},
        {"resources", FuzzResources},          {"urls", FuzzUrls},
    };
    return harnesses;
}

void Fail(std::string_view property, std::string_view detail) {
    // A string_view need not end in NUL, so its length is passed along.
    std::fprintf(stderr, "fuzz property failed: %.*s\n", static_cast<int>(property.size()), property.data());
    if (!detail.empty())
        std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void QuietLog() {
    // The static initialiser installs the empty sink once, however many inputs call this.
    static const bool once = [] {
        engine::LogSettings::SetSink([](const engine::LogLine&) {});
        return true;
    }();
    (void)once;
}

} // namespace fuzz
