#pragma once
// The formats of the advertising network, with their journal names.
namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

inline const char* AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    }
    return "unknown";
}

} // namespace engine
