#pragma once
// The taxi game's sounds: effects by name on one source, the background
// music at its level or silent, and the engine sound switched on when the car
// first accelerates. Everything obeys the settings' sound switch.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
class EngineSound;
} // namespace engine

namespace taxi {

class CarEngineSimulator;
class TargetWalker;

class AudioManager : public engine::Behaviour {
public:
    static engine::Ref<AudioManager> Instance;

    engine::Ref<CarEngineSimulator> carEngineSimulator;
    engine::Ref<engine::EngineSound> resm;
    engine::Ref<TargetWalker> Car;
    engine::Ref<engine::AudioSource> AS;
    engine::Ref<engine::AudioSource> ASCar;
    engine::Ref<engine::AudioSource> ASBG;
    std::shared_ptr<engine::AudioClip> PickUpSound, DoorOpen, DoorClose, DropOffSound, MoneySound, PickUpPanelSound,
        PopUpVanishText, FinishSound, BeepSound, MoneyCollectSound, RewardedButton, CarCrash, FireWork, Button,
        CarUnlock, CarSelection;

    void Awake() override;
    void Start() override;

    void playSFX(const std::string& SFXName, float volume);
    void PlayAfterDelay(float delay, const std::string& AudioName, float volume);
    void BGMusicActivity();
    void OnCarSpeedUp();
    void OnCarSpeedDown();

    // The clip that `name` plays, or null for a name that plays nothing.
    std::shared_ptr<engine::AudioClip> ClipFor(const std::string& name) const;
};

} // namespace taxi
