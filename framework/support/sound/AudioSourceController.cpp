/*
 * Awake caches the source and registers with the manager, LateUpdate overwrites the source's
 * settings, and OnDestroy unregisters.
 */
#include "framework/support/sound/AudioSourceController.h"

#include "framework/support/sound/AudioManager.h"

#include "engine/core/GameObject.h"

namespace UniAudio {

void AudioSourceController::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (AudioManager* manager = AudioManager::Instance())
        manager->Register(this);
}

void AudioSourceController::LateUpdate() {
    engine::AudioSource* source = audioSource.get();
    if (!source)
        return;
    if (AudioManager* manager = AudioManager::Instance())
        source->mute = manager->Mute();
    // For example 0.5 animated * 0.8 base * 0.5 scale gives 0.2. A volume written straight to the
    // source is lost at the next LateUpdate.
    source->volume = animatedVolumePercent * notAnimatable.baseVolume * volumeScale;
    source->pitch = animatedPitchPercent * notAnimatable.basePitch * pitchScale;
}

void AudioSourceController::OnDestroy() {
    if (AudioManager* manager = AudioManager::Instance())
        manager->Unregister(this);
}

} // namespace UniAudio
