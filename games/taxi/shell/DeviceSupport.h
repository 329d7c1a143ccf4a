#pragma once
// Adapts the game to the screen (long screens, the camera's view size), fixes
// the frame rate, keeps the shuffled thank-you texts, and frees memory after
// every scene load. The first instance stays; it sits on the kept interface
// camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace taxi {

class GameCanvasControl;

class DeviceSupport : public engine::Behaviour {
public:
    static engine::Ref<DeviceSupport> Instance;
    static constexpr float LONG_RATIO = 1.9f;

    bool longDevice = false;
    std::vector<std::string> InspirationTexts = std::vector<std::string>(22);
    bool InspireTextShuffled = false;
    int GamesPlayed = 0;
    engine::Ref<GameCanvasControl> GCC;
    bool showRateOnNextSession = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void setUpDeviceSupport();
    void ReshuffleInspireText();

    // The camera's view size for a screen of that height over width.
    static float OrthographicSizeFor(float heightOverWidth);
    static bool IsLong(float heightOverWidth) { return heightOverWidth > LONG_RATIO; }
    // Screen height over width now.
    static float ScreenRatio();

private:
    void OnSceneLoaded();
    engine::Subscription sceneLoads;
};

} // namespace taxi
