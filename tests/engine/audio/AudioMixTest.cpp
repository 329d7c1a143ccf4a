// What reaches an attached audio device: the mix, and every way of
// silencing it (mute, volume, mixer group, listener volume).
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Measured from the device side. The level comes from the left channel alone, so leftEqualsRight
// is what vouches for the right one.
struct Mix {
    float rms = 0.0f;
    bool leftEqualsRight = true;
};

// Plays a full-scale 440 Hz tone for a tenth of a second and reads the device
// side of the buffer.
Mix PlayTone(const std::function<void(AudioSource&, AudioMixer&)>& setUp) {
    Engine engine;
    auto mixer = std::make_shared<AudioMixer>("Main");
    auto effects = mixer->AddGroup("Effects");
    // Exposing the group's volume lets a setUp reach it by name through the mixer, without holding
    // the group itself.
    mixer->ExposeVolume("SoundVolume", effects);
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Tone("a", 440.0f, 1.0f));
    source->outputAudioMixerGroup = effects;
    // Runs before Play and before the only step, so a switch set here covers the whole measured
    // stretch.
    setUp(*source, *mixer);
    source->Play();
    auto output = engine.System<AudioSystem>().Output();
    // Must come before the step: with no consumer attached the frame would not be mixed and the
    // buffer would stay empty.
    output->SetConsumerAttached(true);
    engine.Step(0.1f);

    // A tenth of a second of output, the same span as the step above, so one step must fill
    // exactly this many frames.
    const int frames = AudioSystem::OUTPUT_RATE / 10;
    EXPECT_EQ(output->AvailableFrames(), frames);
    std::vector<float> pcm(static_cast<std::size_t>(frames) * 2);
    output->Read(pcm.data(), frames);
    Mix mix;
    double sum = 0.0;
    for (int i = 0; i < frames; ++i) {
        sum += pcm[2 * i] * pcm[2 * i];
        mix.leftEqualsRight = mix.leftEqualsRight && pcm[2 * i] == pcm[2 * i + 1];
    }
    mix.rms = static_cast<float>(std::sqrt(sum / frames));
    // The listener volume is static and outlives the engine. Without this reset the volume 0 case
    // would also silence later tones.
    AudioListener::SetVolume(1.0f);
    return mix;
}

TEST(AudioMixTest, ToneReachesTheDeviceAndEverySwitchSilencesIt) {
    Mix full = PlayTone([](AudioSource&, AudioMixer&) {});
    // The RMS of a sine is its peak over the square root of 2, about 0.707. A tenth of a second
    // holds 44 whole cycles, and the tolerance leaves room for the clip's fade-in.
    EXPECT_NEAR(full.rms, 0.707f, 0.02f) << "a full-scale sine";
    EXPECT_TRUE(full.leftEqualsRight) << "mono goes to both sides";

    // Decibels map to gain as 10^(dB / 20), so -6.0206 dB is a gain of 0.5.
    Mix half = PlayTone([](AudioSource&, AudioMixer& m) { EXPECT_TRUE(m.SetFloat("SoundVolume", -6.0206f)); });
    EXPECT_NEAR(half.rms / full.rms, 0.5f, 1e-3f);

    struct Silence {
        std::string label;
        std::function<void(AudioSource&, AudioMixer&)> setUp;
    };
    const std::vector<Silence> silences = {
        {"mute", [](AudioSource& s, AudioMixer&) { s.mute = true; }},
        {"volume 0", [](AudioSource& s, AudioMixer&) { s.volume = 0.0f; }},
        {"group at -80 dB", [](AudioSource&, AudioMixer& m) { m.SetFloat("SoundVolume", -80.0f); }},
        {"master at -80 dB", [](AudioSource&, AudioMixer& m) { m.master()->SetVolumeDecibels(-80.0f); }},
        {"listener volume 0", [](AudioSource&, AudioMixer&) { AudioListener::SetVolume(0.0f); }},
    };
    // Compared with exact zero on purpose. As a plain gain -80 dB would be 0.0001 and leave a
    // faint tone, so the floor has to count as full silence.
    for (const auto& s : silences)
        EXPECT_EQ(PlayTone(s.setUp).rms, 0.0f) << s.label;
}

TEST(AudioMixTest, ExposedParametersByName) {
    AudioMixer mixer("Main");
    auto music = mixer.AddGroup("Music");
    mixer.ExposeVolume("MusicVolume", music);
    float value = 1.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    // An untouched group sits at 0 dB, which is full gain. The 1.0 put in before the call shows
    // that GetFloat really wrote the value.
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -200.0f));
    mixer.GetFloat("MusicVolume", value);
    EXPECT_EQ(value, -80.0f) << "clamped to the silent floor";
    EXPECT_EQ(music->EffectiveGain(), 0.0f);

    LogCapture capture;
    // An unknown name makes both calls return false, and the name turns up in the log.
    EXPECT_FALSE(mixer.SetFloat("Nope", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("Nope", value));
    EXPECT_TRUE(capture.Contains("'Nope'"));
}

// No consumer is attached here, so nothing is queued, yet the source's clock still moves by the
// full step. Game code that watches time() or isPlaying() thus behaves the same without a device.
TEST(AudioMixTest, HeadlessFramesAreNotMixed) {
    Engine engine;
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Tone("a", 440.0f, 1.0f));
    source->Play();
    engine.Step(0.25f);
    EXPECT_EQ(engine.System<AudioSystem>().Output()->AvailableFrames(), 0);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

} // namespace
