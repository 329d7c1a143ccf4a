#pragma once
// The banners on screen, as UI: one strip per displayed banner, docked where
// its view asked and reading "Advertisement", under the full-window ads. The
// network keeps one such object while any banner is displayed and rebuilds it
// when the set of displayed banners changes.
#include <vector>

namespace engine {

class BannerView;
class GameObject;

class BannerOverlay {
public:
    static constexpr int SORTING_ORDER = 29000;
    static constexpr const char* STRIP_NAME = "AdBanner";

    // The overlay's root object, kept across scene loads.
    static GameObject* Create(const std::vector<const BannerView*>& banners);
};

} // namespace engine
