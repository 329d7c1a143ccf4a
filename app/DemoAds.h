#pragma once
#include "engine/core/GameObject.h"

namespace app {

// Two buttons of the demonstration scene that ask the stand-in network for
// an interstitial and a rewarded video and show them once loaded.
class DemoAds {
public:
    static void Build(engine::GameObject* canvas);
};

} // namespace app
