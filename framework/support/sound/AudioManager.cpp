/*
 * Requests narrow step by step: a property resolves to a name or an asset, that to a Sound, the
 * Sound to its next command, and the command to a one-shot or a set-and-play on a controller. When
 * no controller is given or found, the first valid default one steps in. Controllers come and go
 * through Register and Unregister, while the name map of assets is filled once in Awake.
 */
#include "framework/support/sound/AudioManager.h"

#include "framework/support/sound/Sound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/store/PlayerPrefs.h"

namespace UniAudio {

const std::string AudioManager::lastLaunchMuteSaveKey = "Mute";
engine::Ref<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
    // A manager that loses the claim stops here, before it builds a name map or touches the stored
    // mute.
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    for (const auto& asset : soundAssetsCallableByName) {
        if (!asset)
            continue;
        // emplace leaves an existing entry alone, which is what keeps the first asset. The key is
        // a copy of the name, so renaming an asset later does not change how it is found.
        if (!soundByName.emplace(asset->name, asset).second)
            engine::LogWarning("Sound name used twice, the first is kept : " + asset->name);
    }
    SetMute(engine::PlayerPrefs::GetInt(lastLaunchMuteSaveKey, 0) != 0);
}

void AudioManager::OnDestroy() {
    if (instance.get() == this)
        instance.reset();
}

void AudioManager::SetMute(bool value) {
    // One-shot calls test this at once; sources that are already playing follow when their
    // controllers next run LateUpdate.
    mute = value;
    engine::PlayerPrefs::SetInt(lastLaunchMuteSaveKey, value ? 1 : 0);
}

void AudioManager::PlaySound(const SoundProperty& soundProperty, float volume) {
    AudioManager* manager = Instance();
    if (!manager)
        return;
    if (soundProperty.type == EPropertyType::ByName)
        manager->PlaySound(soundProperty.soundName, volume);
    else
        manager->PlaySound(soundProperty.soundAsset, volume);
}

void AudioManager::PlaySound(const std::string& soundName, float volume) {
    auto found = soundByName.find(soundName);
    UniAudio::Sound* sound = found == soundByName.end() ? nullptr : found->second->Sound();
    if (!sound) {
        engine::LogWarning("Sound not found : " + soundName);
        return;
    }
    PlaySound(*sound, volume);
}

void AudioManager::PlaySound(const std::shared_ptr<SoundAsset>& soundAsset, float volume) {
    UniAudio::Sound* sound = soundAsset ? soundAsset->Sound() : nullptr;
    if (!sound) {
        engine::LogWarning("SoundAsset null");
        return;
    }
    PlaySound(*sound, volume);
}

void AudioManager::PlaySound(UniAudio::Sound& sound, float volume) {
    // Fetching the command advances the sound before mute is tested further down, so a muted play
    // still moves a sequence on.
    PlaySound(sound.NextPlaySoundCommand(), volume);
}

void AudioManager::PlaySound(const PlaySoundCommand& command, float volume) {
    // Volumes multiply: a command at 0.5 on a layer of 0.8, played with volume 0.5, reaches the
    // source as 0.5 * 0.8 * 0.5 = 0.2.
    const float commandVolume = command.Volume();
    AudioSourceController* controller = nullptr;
    if (!command.audioSourceName.empty()) {
        controller = FindController(command.audioSourceName);
        // An unknown name is not fatal: the controller stays null and both calls below replace it
        // with the main one.
        if (!controller)
            engine::LogWarning("Audio source controller : " + command.audioSourceName + " not found.");
    }
    if (command.setAndPlay)
        SetAndPlaySound(controller, command.audioClip, commandVolume * volume, command.loop, command.pitch);
    else
        PlaySound(command.audioClip, controller, commandVolume * volume);
}

void AudioManager::SetAndPlaySound(AudioSourceController* controller, const Clip& clip, float volumeScale, bool loop,
                                   float pitch) {
    if (!controller)
        controller = MainActiveAudioSourceController();
    if (!controller)
        return;
    engine::AudioSource* source = controller->AudioSource();
    // The scales stay in the controller after this call, and its LateUpdate keeps applying them
    // until they are set again.
    controller->SetVolumeScale(volumeScale);
    controller->SetPitchScale(pitch);
    if (!source)
        return;
    source->SetClip(clip);
    source->loop = loop;
    if (source->isActiveAndEnabled())
        source->Play();
    else
        source->playOnAwake = true; // plays as soon as it becomes active
}

void AudioManager::PlaySound(const Clip& clip, AudioSourceController* controller, float volumeScale) {
    if (mute)
        return;
    if (!controller)
        controller = MainActiveAudioSourceController();
    // A controller found by name is not swapped for the main one when it is inactive; the overload
    // called here then drops the clip if the source itself is inactive.
    if (controller && controller->AudioSource())
        PlaySound(clip, controller->AudioSource(), volumeScale);
}

void AudioManager::PlaySound(const Clip& clip, engine::AudioSource* source, float volumeScale) {
    if (mute || !clip)
        return;
    if (!source) {
        AudioSourceController* main = MainActiveAudioSourceController();
        source = main ? main->AudioSource() : nullptr;
        if (source)
            source->PlayOneShot(clip, volumeScale);
        return;
    }
    if (source->isActiveAndEnabled())
        source->PlayOneShot(clip, volumeScale);
}

void AudioManager::PlaySound(const Clip& clip, float volumeScale) {
    // The cast selects the source overload; a bare nullptr would be ambiguous between the source
    // and controller pointers.
    PlaySound(clip, static_cast<engine::AudioSource*>(nullptr), volumeScale);
}

void AudioManager::PlaySound(const Clip& clip, engine::AudioSource* source) {
    PlaySound(clip, source, 1.0f);
}

AudioSourceController* AudioManager::MainActiveAudioSourceController() const {
    // Validity is tested on every call, so the main controller can change as objects are enabled
    // or disabled.
    for (const auto& controller : defaultSoundAudioSources)
        if (controller && controller->Valid())
            return controller.get();
    engine::LogWarning("No Audio Source Controller Available!");
    return nullptr;
}

AudioSourceController* AudioManager::FindController(const std::string& objectName) const {
    auto found = audioSourceByNames.find(objectName);
    return found == audioSourceByNames.end() ? nullptr : found->second.get();
}

void AudioManager::Register(AudioSourceController* controller) {
    const std::string& key = controller->gameObject()->name;
    auto [entry, added] = audioSourceByNames.emplace(key, controller);
    if (added)
        return;
    if (entry->second) {
        engine::LogWarning("Audio source controller name used twice, the first is kept : " + key);
        return;
    }
    // The name exists but its reference is empty, so the newcomer takes the entry over.
    entry->second = controller;
}

void AudioManager::Unregister(AudioSourceController* controller) {
    auto found = audioSourceByNames.find(controller->gameObject()->name);
    // A controller that lost a name clash must not remove the winner's entry, hence the identity
    // test; empty entries are cleared as well.
    if (found != audioSourceByNames.end() && (!found->second || found->second.get() == controller))
        audioSourceByNames.erase(found);
}

} // namespace UniAudio
