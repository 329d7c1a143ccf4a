#pragma once
// Builds the taxi game's frame into the scene being built: the main camera
// with its follower and map, the kept interface camera (with the device
// support) and kept home canvas, the run's interface (touch area, HUD, call
// panel, progress bar, settings, end-of-run panel, garage slot, "Back"), the
// sound manager with the engine sound, and the play timer. The game manager
// is wired to the returned parts by the scene.
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace taxi {

class AudioManager;
class Cam;
class DeviceSupport;
class GameCanvasControl;
class GameOverPanelControl;
class HomePanelControl;
class ProgresBarControl;
class SettingsPanelControl;
class TimerManager;

struct TaxiShell {
    engine::Ref<GameCanvasControl> hud;
    engine::Ref<GameOverPanelControl> panel;
    engine::Ref<ProgresBarControl> progressBar;
    engine::Ref<SettingsPanelControl> settings;
    engine::Ref<HomePanelControl> home;
    engine::Ref<AudioManager> audio;
    engine::Ref<Cam> camera;
    engine::Ref<DeviceSupport> device;
    engine::Ref<TimerManager> timer;
    // The garage's place in the interface (its screen comes with the garage);
    // inactive.
    engine::Ref<engine::GameObject> garage;
};

class TaxiShellBuilder {
public:
    // Sorting orders of the shell's canvases: the kept home overlay over the
    // run's interface (its garage control takes presses before the HUD's
    // full-window touch area), the garage over both.
    static constexpr int HOME_CANVAS_ORDER = 25;
    static constexpr int HUD_CANVAS_ORDER = 20;
    // The garage covers the run's interface while it is open.
    static constexpr int GARAGE_CANVAS_ORDER = 30;
    // The interface's reference size; the canvases scale it to the window.
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    // Call inside the scene's build function, before the game manager is
    // created (the manager's creation step reads these parts).
    static TaxiShell Build();
};

} // namespace taxi
