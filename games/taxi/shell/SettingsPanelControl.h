#pragma once
// The settings fold-out behind the gear: the sound switch, the vibration
// switch and the privacy control. "Audio" and "Vibration" are stored ints,
// 0 meaning on; `AudioOn` and `VibrationOn` are what the other parts read.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
}

namespace taxi {

class SettingsPanelControl : public engine::Behaviour {
public:
    static engine::Ref<SettingsPanelControl> Instance;
    static inline const std::string AUDIO_KEY = "Audio";
    static inline const std::string VIBRATION_KEY = "Vibration";

    engine::Ref<engine::Image> settingsButton;
    engine::Ref<engine::Image> SettingsBG;
    engine::Ref<engine::Image> AudioButton;
    engine::Ref<engine::Image> VibrationButton;
    engine::Ref<engine::Image> GDPRButton;
    bool CloseOrOpen = false;
    bool animmationRunning = false;
    bool AudioOn = true;
    bool VibrationOn = true;

    void Awake() override;

    void OnSettingsButtonPressed();
    void OnAudioButtonPressed();
    void OnVibrationButtonPressed();
    void OnGDPRButtonPressed();
    void DisableSettingButton();
    void ButtonDisplayActivity();

    // Sound is on when the settings exist and their switch says so.
    static bool SoundOn();
};

} // namespace taxi
