/*
 * Builds one engine loop in memory and drives an AudioSource with it. Enabling finds or adds the
 * source, sets it up and starts it; after that each Update turns the current revolutions into
 * pitch and volume. The source is held by reference and checked before each use, since it can go
 * away on its own.
 */
#include "engine/audio/EngineSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// A four-stroke four-cylinder fires twice a revolution.
constexpr float FIRINGS_PER_REVOLUTION = 2.0f;
// Whole cycles of the firing tone, so the loop joins without a click.
constexpr int LOOP_CYCLES = 40;

} // namespace

std::shared_ptr<AudioClip> EngineSound::EngineLoop() {
    static const std::shared_ptr<AudioClip> clip = [] {
        // 2000 rpm gives 66.67 firings a second, so the 40 cycles last 0.6 seconds.
        const float base = REFERENCE_RPM / 60.0f * FIRINGS_PER_REVOLUTION;
        const int frequency = AudioClip::DEFAULT_FREQUENCY;
        const int frames = static_cast<int>(std::lround(LOOP_CYCLES / base * static_cast<float>(frequency)));
        std::vector<float> samples(static_cast<std::size_t>(frames));
        // A low rumble: the firing tone with falling harmonics and a half-order
        // throb, all whole multiples of the loop's length.
        const float harmonics[] = {1.0f, 0.55f, 0.35f, 0.2f, 0.12f};
        for (int i = 0; i < frames; ++i) {
            const float phase = 2.0f * Mathf::PI * LOOP_CYCLES * static_cast<float>(i) / static_cast<float>(frames);
            // Half the phase still makes 20 whole cycles over the loop; an odd LOOP_CYCLES would
            // leave a jump at the join.
            float value = 0.3f * std::sin(0.5f * phase);
            for (int h = 0; h < 5; ++h)
                value += harmonics[h] * std::sin(static_cast<float>(h + 1) * phase);
            // The amplitudes add up to 2.52, so scaling by 0.3 keeps the peak below 0.76.
            samples[static_cast<std::size_t>(i)] = 0.3f * value;
        }
        return AudioClip::Create("EngineLoop", std::move(samples), 1, frequency);
    }();
    return clip;
}

float EngineSound::Pitch() const {
    // With the defaults 900 rpm gives 0.45, while 7000 rpm gives 3.5 and is clamped to 3.
    const float pitch = pitchMultiplier * static_cast<float>(engineCurrentRPM) / static_cast<float>(REFERENCE_RPM);
    return Mathf::Clamp(pitch, minPitch, maxPitch);
}

float EngineSound::Volume() const {
    const float span = static_cast<float>(maxRPM - idleRPM);
    // Equal or reversed limits give t = 0, which avoids dividing by zero and leaves the idle
    // volume. With the defaults 3950 rpm is halfway and gives 0.425.
    const float t = span > 0.0f ? Mathf::Clamp01(static_cast<float>(engineCurrentRPM - idleRPM) / span) : 0.0f;
    return Mathf::Lerp(idleVolume, fullVolume, t);
}

void EngineSound::OnEnable() {
    if (!output) {
        output = gameObject()->GetComponent<AudioSource>();
        if (!output)
            output = gameObject()->AddComponent<AudioSource>();
    }
    AudioSource* source = output.get();
    if (!source)
        return;
    // Cleared before the source is enabled below, so that enabling does not start the clip by
    // itself and Play is the one place that does.
    source->playOnAwake = false;
    source->loop = true;
    if (source->clip() != EngineLoop())
        source->SetClip(EngineLoop());
    // Applied before Play, so the first sound already has the right pitch and volume.
    Apply();
    // Play on a disabled source would only warn, so it is switched on first.
    if (!source->enabled())
        source->SetEnabled(true);
    if (!source->isPlaying())
        source->Play();
}

void EngineSound::OnDisable() {
    if (AudioSource* source = output.get())
        source->Stop();
}

void EngineSound::Update() {
    Apply();
}

void EngineSound::Apply() {
    if (AudioSource* source = output.get()) {
        source->pitch = Pitch();
        source->volume = Volume();
    }
}

} // namespace engine
