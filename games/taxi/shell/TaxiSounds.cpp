/*
 * Synthesises the game's sounds in code, so no audio files are read here. Melodic sounds go
 * through one local helper that writes sine notes into a mono sample buffer, while sweeps, single
 * tones and noise come from the engine's clip factories. Effects are stored in the audio manager's
 * fields; the music and the countdown are instead built on first request and then shared by later
 * callers.
 */
#include "games/taxi/shell/TaxiSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Mathf.h"
#include "games/taxi/shell/AudioManager.h"

#include <cmath>
#include <string>
#include <vector>

namespace taxi {

using engine::AudioClip;

namespace {

// Notes one after another, each with a short fade so none clicks.
std::shared_ptr<AudioClip> Notes(const std::string& name, const std::vector<float>& frequencies, float noteSeconds,
                                 float volume) {
    const int rate = AudioClip::DEFAULT_FREQUENCY;
    const int perNote = static_cast<int>(noteSeconds * static_cast<float>(rate));
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(perNote) * frequencies.size());
    for (float frequency : frequencies)
        for (int i = 0; i < perNote; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            // Volume rises over the first 200 samples of a note and falls over the last 200:
            // sample 0 is silent, sample 100 is at half. A note under 400 samples never reaches
            // full volume.
            const float edge =
                std::min(1.0f, std::min(static_cast<float>(i), static_cast<float>(perNote - i)) / 200.0f);
            // A frequency of 0 makes the sine 0 throughout, so it serves as a rest of the same
            // length.
            samples.push_back(volume * edge * std::sin(2.0f * engine::Mathf::PI * frequency * t));
        }
    return AudioClip::Create(name, std::move(samples), 1, rate);
}

} // namespace

// Each call builds new clips and replaces the manager's pointers.
void TaxiSounds::FillClips(AudioManager& m) {
    m.PickUpSound = Notes("PickUp", {660.0f, 880.0f}, 0.09f, 0.6f);
    m.DoorOpen = AudioClip::Chirp("DoorOpen", 300.0f, 500.0f, 0.15f, 0.5f);
    m.DoorClose = AudioClip::Chirp("DoorClose", 500.0f, 250.0f, 0.12f, 0.5f);
    m.DropOffSound = Notes("DropOff", {880.0f, 660.0f}, 0.09f, 0.6f);
    m.MoneySound = Notes("Money", {1320.0f, 1760.0f}, 0.06f, 0.5f);
    m.PickUpPanelSound = AudioClip::Chirp("PickUpPanel", 500.0f, 1000.0f, 0.12f, 0.5f);
    m.PopUpVanishText = AudioClip::Chirp("PopUpVanish", 900.0f, 400.0f, 0.1f, 0.4f);
    m.FinishSound = Notes("Finish", {523.0f, 659.0f, 784.0f, 1047.0f}, 0.12f, 0.6f);
    m.BeepSound = AudioClip::Tone("Beep", 440.0f, 0.2f, 0.6f);
    m.MoneyCollectSound = Notes("MoneyCollect", {1047.0f, 1319.0f, 1568.0f}, 0.05f, 0.5f);
    m.RewardedButton = Notes("RewardedButton", {784.0f, 1047.0f}, 0.08f, 0.5f);
    m.CarCrash = AudioClip::Noise("CarCrash", 0.6f, 0.8f, 29);
    m.FireWork = AudioClip::Noise("FireWork", 0.4f, 0.5f, 31);
    m.Button = AudioClip::Tone("Button", 1000.0f, 0.05f, 0.5f);
    m.CarUnlock = Notes("CarUnlock", {659.0f, 784.0f, 988.0f}, 0.1f, 0.6f);
    m.CarSelection = AudioClip::Tone("CarSelection", 740.0f, 0.07f, 0.5f);
}

std::shared_ptr<AudioClip> TaxiSounds::Music() {
    // Eight notes of 0.25 s make a two-second phrase.
    static const std::shared_ptr<AudioClip> music =
        Notes("TaxiMusic", {262.0f, 330.0f, 392.0f, 330.0f, 294.0f, 349.0f, 440.0f, 349.0f}, 0.25f, 0.5f);
    return music;
}

std::shared_ptr<AudioClip> TaxiSounds::Countdown() {
    // One sounding quarter and three rests fill one second, so the clip gives one tick per second
    // if looped.
    static const std::shared_ptr<AudioClip> tick = Notes("Countdown", {1200.0f, 0.0f, 0.0f, 0.0f}, 0.25f, 0.4f);
    return tick;
}

} // namespace taxi
