#pragma once
// Plays each sound on a short-lived object of its own ("Audio: <clip name>")
// with an audio source. Kept across scene loads; usually made on first use
// through GetOrCreateInstance. The same clip requested twice in a row within
// one frame plays once. Every play answers the source, or null when nothing
// was played.
#include "helpers/SceneSingleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Camera;
class Transform;
} // namespace engine

namespace helpers {

class AudioPlayer : public SceneSingleton<AudioPlayer> {
public:
    static constexpr const char* CLASS_NAME = "AudioPlayer";

    std::shared_ptr<engine::AudioMixer> audioMixer;
    std::shared_ptr<engine::AudioMixerGroup> soundMixerGroup;

    // At the main camera, taken at creation and after every scene load.
    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip);
    // Looping at the main camera, taken from the scene again when it is gone.
    engine::AudioSource* PlayLoop(std::shared_ptr<engine::AudioClip> clip);
    // As a child of the emitter, so the sound follows it.
    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip, engine::Transform* emitter);
    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip, engine::Transform* emitter, float volume);
    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip, engine::Transform* emitter, float volume,
                              float pitch, bool loop);
    // At a world point, on the default output.
    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip, const engine::Vector3& point);
    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip, const engine::Vector3& point, float volume);
    engine::AudioSource* Play(std::shared_ptr<engine::AudioClip> clip, const engine::Vector3& point, float volume,
                              float pitch);

    // The mixer's "SoundVolume" to 0 dB (on) or -80 dB (off).
    void SetVolume(bool on);

protected:
    bool OrderKeepAcrossScenes() const override { return true; }
    void OnCreated() override;
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) override;

private:
    engine::Ref<engine::Camera> _mainCamera;
    std::shared_ptr<engine::AudioMixerGroup> _defaultAudioMixerGroup;
    std::shared_ptr<engine::AudioClip> prevClip;
    std::int64_t prevFrameCount = -1;
};

} // namespace helpers
