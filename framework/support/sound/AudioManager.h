#pragma once
// The sound service of a scene: plays sounds by name, by asset, by command
// or as bare clips on named audio-source controllers, and keeps the global
// mute stored under "Mute" across launches. A muted manager skips one-shots;
// set-and-play still starts its source, which its controller mutes.
#include "framework/support/sound/AudioSourceController.h"
#include "framework/support/sound/PlaySoundCommand.h"
#include "framework/support/sound/SoundAsset.h"
#include "framework/support/sound/SoundProperty.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UniAudio {

class Sound;

class AudioManager : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Candidates for the main controller, in order.
    std::vector<engine::Ref<AudioSourceController>> defaultSoundAudioSources;
    std::vector<std::shared_ptr<SoundAsset>> soundAssetsCallableByName;

    static const std::string lastLaunchMuteSaveKey; // "Mute"

    static AudioManager* Instance() { return instance.get(); }

    bool Mute() const { return mute; }
    void SetMute(bool value);

    // Through the registered instance (nothing without one).
    static void PlaySound(const SoundProperty& soundProperty, float volume);
    void PlaySound(const std::string& soundName, float volume);
    void PlaySound(const std::shared_ptr<SoundAsset>& soundAsset, float volume);
    void PlaySound(UniAudio::Sound& sound, float volume);
    void PlaySound(const PlaySoundCommand& playSoundCommand, float volume);

    void SetAndPlaySound(AudioSourceController* controller, const Clip& clip, float volumeScale, bool loop,
                         float pitch);
    void PlaySound(const Clip& clip, AudioSourceController* controller, float volumeScale);
    void PlaySound(const Clip& clip, engine::AudioSource* audioSource, float volumeScale);
    void PlaySound(const Clip& clip, float volumeScale);
    void PlaySound(const Clip& clip, engine::AudioSource* audioSource);

    AudioSourceController* MainActiveAudioSourceController() const;
    AudioSourceController* FindController(const std::string& objectName) const;

    void Register(AudioSourceController* controller);
    void Unregister(AudioSourceController* controller);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<AudioManager> instance;
    std::map<std::string, std::shared_ptr<SoundAsset>> soundByName;
    std::map<std::string, engine::Ref<AudioSourceController>> audioSourceByNames;
    bool mute = false;
};

} // namespace UniAudio
