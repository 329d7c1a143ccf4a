/*
 * Plays one main clip and any number of overlapping one-shots. The play calls create voices and
 * register the source with the AudioSystem; Render then advances the voices, mixes them and
 * removes those that have ended. Pitch, mute, volume and group are read on each Render, so changes
 * reach voices already playing. Pausing covers the main voice and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float MAX_PITCH = 3.0f;
} // namespace

AudioSource::AudioSource() {
    SetReceivesFrameCallbacks(false);
}

// Copies settings only: the new source has no voices, is not paused and is not registered.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), volume(other.volume), pitch(other.pitch), loop(other.loop), mute(other.mute),
      playOnAwake(other.playOnAwake), spatialBlend(other.spatialBlend),
      outputAudioMixerGroup(other.outputAudioMixerGroup), clipAsset(other.clipAsset) {
    SetReceivesFrameCallbacks(false);
}

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == clipAsset)
        return;
    clipAsset = std::move(value);
    // The main voice was playing the old clip, so it ends here; one-shots hold their own clips and
    // go on.
    main.reset();
}

bool AudioSource::CanPlay() {
    if (isActiveAndEnabled())
        return true;
    // Inside a build scope the enable has not run yet: play once it has.
    if (!IsAwake() && Engine::Exists() && Engine::Current().InBuildScope() && enabled() && gameObject() &&
        gameObject()->activeInHierarchy()) {
        // Remembered even when no clip is set yet, since OnEnable looks at the clip only when it
        // runs.
        playWhenEnabled = true;
        return false;
    }
    LogWarning(Str("Can not play a disabled audio source ('", gameObject() ? gameObject()->name : "?", "')"));
    return false;
}

void AudioSource::Register() {
    if (registered)
        return;
    registered = true;
    Engine::Current().System<AudioSystem>().Add(this);
}

void AudioSource::Play() {
    if (!CanPlay() || !clipAsset)
        return;
    main.emplace(clipAsset, 1.0f);
    // Backward playback starts just inside the end: a clip of 4410 frames begins at 4409.999999.
    if (std::clamp(pitch, -MAX_PITCH, MAX_PITCH) < 0.0f)
        main->position = clipAsset->samples() - 1e-6;
    paused = false;
    Register();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay() || !clipAsset)
        return;
    main.emplace(clipAsset, 1.0f);
    // Counted in frames at the output rate, not the clip's; a negative delay counts as none.
    main->delayFrames = std::max(0.0f, seconds) * static_cast<double>(AudioSystem::OUTPUT_RATE);
    paused = false;
    Register();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        LogError(Str("PlayOneShot was called with no clip on '", gameObject() ? gameObject()->name : "?", "'"));
        return;
    }
    if (!isActiveAndEnabled()) {
        LogWarning(Str("Can not play a disabled audio source ('", gameObject() ? gameObject()->name : "?", "')"));
        return;
    }
    oneShots.emplace_back(std::move(oneShot), std::max(0.0f, volumeScale));
    if (std::clamp(pitch, -MAX_PITCH, MAX_PITCH) < 0.0f)
        oneShots.back().position = oneShots.back().clip->samples() - 1e-6;
    // Starting a one-shot also resumes a paused main voice, as they share the flag.
    paused = false;
    Register();
}

void AudioSource::Stop() {
    main.reset();
    oneShots.clear();
    paused = false;
    playWhenEnabled = false;
}

void AudioSource::Pause() {
    // With nothing to pause the flag stays false.
    paused = main.has_value() || !oneShots.empty();
}

void AudioSource::UnPause() {
    paused = false;
}

bool AudioSource::isPlaying() const {
    return !paused && (main.has_value() || !oneShots.empty());
}

float AudioSource::time() const {
    return main ? main->time() : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!main || std::isnan(seconds))
        return;
    // Uses the clip's own rate: 0.5 s at 44100 Hz is frame 22050. Times outside the clip are
    // clamped to its ends.
    double frames = std::clamp(static_cast<double>(seconds) * main->clip->frequency(), 0.0,
                               static_cast<double>(main->clip->samples()));
    main->position = frames;
}

void AudioSource::OnEnable() {
    if ((playOnAwake || playWhenEnabled) && clipAsset)
        Play();
    // Cleared even if nothing played, so a remembered request counts for one enable only.
    playWhenEnabled = false;
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::Render(float* mix, int frames, int outputRate, float listenerVolume) {
    // Returns true without moving any voice, so a paused source still reports that it has
    // something to play.
    if (paused)
        return true;
    float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * listenerVolume;
    if (outputAudioMixerGroup)
        gain *= outputAudioMixerGroup->EffectiveGain();
    // Silent sources still move on; they are just not summed.
    float* target = gain > 0.0f ? mix : nullptr;
    float rate = std::clamp(pitch, -MAX_PITCH, MAX_PITCH);
    if (main && !main->Render(target, frames, outputRate, rate, loop, gain))
        main.reset();
    // The predicate does the mixing as well as the test, so each one-shot is rendered here and
    // dropped once it ends. One-shots never loop, whatever the source's setting.
    std::erase_if(oneShots, [&](AudioVoice& voice) {
        return !voice.Render(target, frames, outputRate, rate, false, gain * voice.volumeScale);
    });
    return main.has_value() || !oneShots.empty();
}

} // namespace engine
