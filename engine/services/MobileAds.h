#pragma once
// The advertising network's global calls. Initialize completes on the main
// thread through the engine's queue (the next frame's phase 2).
#include <functional>

namespace engine {

class MobileAds {
public:
    static void Initialize(std::function<void()> completion);
    static bool IsInitialized();
    // On phones: whether the app pauses while a full-window ad covers it.
    // Recorded only; the desktop never pauses for an ad.
    static void SetiOSAppPauseOnBackground(bool pause);
    static bool AppPausesOnBackground();
};

} // namespace engine
