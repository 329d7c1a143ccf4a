#pragma once
// Plays clips on its object. The audio module moves every playing source on
// by the frame's unscaled time (sound runs in real time whatever the time
// scale), except while AudioListener::pause is set, and mixes it when an
// audio device is attached.
//
// Play restarts the clip from its start (one-shots go on); PlayOneShot adds
// an overlapping, non-looping copy of a clip at a volume scale; Stop ends
// everything, one-shots included, and rewinds. isPlaying counts the clip,
// its delay and the one-shots, and goes false when a clip that does not loop
// has ended. Disabling the source (or its object) stops it; enabling it plays
// the clip when playOnAwake is set. Play on a disabled source does nothing
// but warn; inside a scene build or prefab it waits for the source's enable.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    // A copy has the settings and clip, and plays nothing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clipAsset; }
    // A different clip stops the one playing (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> value);

    float volume = 1.0f; // 0 to 1
    float pitch = 1.0f;  // -3 to 3; below 0 plays backwards
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f; // kept; every source is mixed as 2D sound
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    // Seconds into the clip that Play started (0 when stopped).
    float time() const;
    // Moves within the playing clip; clamped to its length.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Called by the audio module: moves on by `frames` output frames and adds
    // the sound into `mix` (interleaved stereo) unless it is null. Returns
    // false once nothing is left to play.
    bool Render(float* mix, int frames, int outputRate, float listenerVolume);

private:
    bool CanPlay();
    void Register();

    std::shared_ptr<AudioClip> clipAsset;
    std::optional<AudioVoice> main;
    std::vector<AudioVoice> oneShots;
    bool paused = false;
    bool playWhenEnabled = false;
    bool registered = false;
    friend class AudioSystem;
};

} // namespace engine
