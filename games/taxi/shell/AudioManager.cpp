/*
 * Plays effects by name, holds the music at its level or at zero, and passes the car's speeding up
 * and slowing down to the engine simulator. Playing an effect goes through ClipFor, which turns
 * the name into a clip. The sound switch is read at each call and not watched, so a change reaches
 * the music only when BGMusicActivity runs again.
 */
#include "games/taxi/shell/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"
#include "engine/lib/Tween.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/shell/CarEngineSimulator.h"
#include "games/taxi/shell/SettingsPanelControl.h"

#include <utility>

namespace taxi {

engine::Ref<AudioManager> AudioManager::Instance;

void AudioManager::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
}

void AudioManager::Start() {
    BGMusicActivity();
}

// The table holds pointers to the clip fields, so only the matching shared_ptr is copied. The
// match is exact and case-sensitive; an unknown name gives null, which playSFX passes over in
// silence.
std::shared_ptr<engine::AudioClip> AudioManager::ClipFor(const std::string& name) const {
    // "Money", "MoneyCollect", "RewardedButton" and "FireWork" are asked for
    // and play nothing.
    const std::pair<const char*, const std::shared_ptr<engine::AudioClip>*> table[] = {
        {"CarCrash", &CarCrash},           {"Beep", &BeepSound},
        {"PopUpVanish", &PopUpVanishText}, {"Button", &Button},
        {"DoorOpen", &DoorOpen},           {"DoorClose", &DoorClose},
        {"CarSelection", &CarSelection},   {"CarUnlock", &CarUnlock},
        {"DropOff", &DropOffSound},        {"PickUp", &PickUpSound},
        {"Finish", &FinishSound},          {"PickUpPanel", &PickUpPanelSound},
    };
    for (const auto& [key, clip] : table)
        if (name == key)
            return *clip;
    return nullptr;
}

void AudioManager::playSFX(const std::string& SFXName, float volume) {
    if (!SettingsPanelControl::SoundOn())
        return;
    engine::AudioSource* source = AS.get();
    if (!source)
        return;
    source->pitch = 1.2f;
    if (std::shared_ptr<engine::AudioClip> clip = ClipFor(SFXName))
        source->PlayOneShot(std::move(clip), volume);
}

void AudioManager::PlayAfterDelay(float delay, const std::string& AudioName, float volume) {
    // The callback keeps a Ref instead of a bare `this`, so it does nothing if the manager is
    // destroyed during the delay. The scale tween serves as the timer, and the sound switch is
    // read when it ends, not when the call is made.
    engine::Ref<AudioManager> self = this;
    engine::Tween::Scale(transform(), 1.0f, delay).OnComplete([self, AudioName, volume] {
        if (self)
            self->playSFX(AudioName, volume);
    });
}

void AudioManager::BGMusicActivity() {
    engine::AudioSource* music = ASBG.get();
    if (!music)
        return;
    // Without a Car the run counts as not over, so the music can play.
    const bool runOver = Car && (Car->GameOver || Car->LevelComplete);
    if (!SettingsPanelControl::SoundOn() || runOver) {
        // Silenced by volume alone: the source is not stopped, and a later call only has to raise
        // the volume again.
        music->volume = 0.0f;
        return;
    }
    music->volume = 0.15f;
    music->pitch = 1.05f;
}

void AudioManager::OnCarSpeedUp() {
    if (!SettingsPanelControl::SoundOn())
        return;
    if (carEngineSimulator)
        carEngineSimulator->gasPedalPressing = true;
    // Switched on at the first acceleration with sound on; OnCarSpeedDown releases the pedal but
    // leaves this component enabled.
    if (resm && !resm->enabled())
        resm->SetEnabled(true);
}

void AudioManager::OnCarSpeedDown() {
    if (!SettingsPanelControl::SoundOn())
        return;
    if (carEngineSimulator)
        carEngineSimulator->gasPedalPressing = false;
}

} // namespace taxi
