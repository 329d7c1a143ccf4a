/*
 * Makes audio clips either from samples handed in or from a recipe that runs on first use. Create
 * cleans its input and stores it at once, while Tone, Chirp and Noise check their arguments, fix
 * the frame count and pass a lambda to Generated. The first call of data() runs that lambda and
 * keeps the result, so length and frame count can be read before there are samples. The generators
 * shape their output with the same envelope, so it starts and ends at zero once the clip is long
 * enough to fade.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr float FADE_IN_SECONDS = 0.005f;
constexpr float FADE_OUT_SECONDS = 0.02f;

bool CheckShape(const std::string& name, float seconds, float frequencyHz) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused as
    // well.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        LogError(Str("AudioClip '", name, "': the length must be above 0 seconds (got ", seconds, ")"));
        return false;
    }
    if (!(frequencyHz > 0.0f) || !std::isfinite(frequencyHz)) {
        LogError(Str("AudioClip '", name, "': the frequency must be above 0 Hz (got ", frequencyHz, ")"));
        return false;
    }
    return true;
}

int FrameCount(float seconds) {
    // Rounds to the nearest frame but gives at least one: 0.1 s is 4410 frames, and 0.00001 s
    // rounds to 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(seconds * AudioClip::DEFAULT_FREQUENCY)));
}

// Linear fades at the ends, shortened for very short clips.
float Envelope(int i, int frames) {
    // Each fade takes at most a quarter of the clip, so the two never overlap. With 100 frames
    // both are cut to 25; with 3 frames they come to 0.75, below one frame, and are skipped.
    float fadeIn = std::min(FADE_IN_SECONDS * AudioClip::DEFAULT_FREQUENCY, frames * 0.25f);
    float fadeOut = std::min(FADE_OUT_SECONDS * AudioClip::DEFAULT_FREQUENCY, frames * 0.25f);
    float gain = 1.0f;
    if (fadeIn >= 1.0f && i < fadeIn)
        gain = i / fadeIn;
    int fromEnd = frames - 1 - i;
    if (fadeOut >= 1.0f && fromEnd < fadeOut)
        gain = std::min(gain, fromEnd / fadeOut);
    return gain;
}

} // namespace

// Divides by the channel count, so callers must have checked that it is at least 1. The frame
// count is read from pcm, which has to be initialised before it.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : clipName(std::move(name)), pcm(std::move(samples)), channelCount(channels), sampleRate(frequency),
      frames(static_cast<int>(pcm.size() / static_cast<std::size_t>(channels))) {}

AudioClip::AudioClip(std::string name, int frameCount, Generator make)
    : clipName(std::move(name)), generator(std::move(make)), channelCount(1), sampleRate(DEFAULT_FREQUENCY),
      frames(frameCount) {}

std::shared_ptr<AudioClip> AudioClip::Generated(std::string name, int frameCount, Generator make) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frameCount, std::move(make)));
}

const std::vector<float>& AudioClip::data() const {
    // Concurrent first readers wait here until one of them has made the samples; later calls go
    // straight to the finished buffer. A clip built from given samples has no generator and leaves
    // pcm alone.
    std::call_once(made, [this] {
        if (!generator)
            return;
        pcm = generator();
        // Holds the buffer to the frame count already reported by samples() and length().
        pcm.resize(static_cast<std::size_t>(frames));
        for (float& s : pcm)
            if (!std::isfinite(s))
                s = 0.0f;
        // Frees the captured state and makes IsMade() return true.
        generator = nullptr;
    });
    return pcm;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (channels < 1 || frequency < 1) {
        LogError(Str("AudioClip '", name, "': channels and frequency must be at least 1 (got ", channels, " and ",
                     frequency, ")"));
        return nullptr;
    }
    // Integer division drops the partial frame: 7 samples in 2 channels give 3 frames, so 6 are
    // kept.
    std::size_t whole = samples.size() / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
    if (whole != samples.size()) {
        LogWarning(
            Str("AudioClip '", name, "': ", samples.size() - whole, " samples past the last whole frame dropped"));
        samples.resize(whole);
    }
    // Tested after the trim, since a single sample in a stereo clip leaves nothing.
    if (samples.empty()) {
        LogError(Str("AudioClip '", name, "': no samples"));
        return nullptr;
    }
    for (float& s : samples)
        if (!std::isfinite(s))
            s = 0.0f;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds, float volume) {
    if (!CheckShape(name, seconds, frequency))
        return nullptr;
    const int n = FrameCount(seconds);
    return Generated(std::move(name), n, [n, frequency, volume] {
        std::vector<float> pcm(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            double phase = TWO_PI * frequency * i / DEFAULT_FREQUENCY;
            pcm[static_cast<std::size_t>(i)] = volume * Envelope(i, n) * static_cast<float>(std::sin(phase));
        }
        return pcm;
    });
}

std::shared_ptr<AudioClip> AudioClip::Chirp(std::string name, float startFrequency, float endFrequency, float seconds,
                                            float volume) {
    if (!CheckShape(name, seconds, std::min(startFrequency, endFrequency)))
        return nullptr;
    const int n = FrameCount(seconds);
    return Generated(std::move(name), n, [n, startFrequency, endFrequency, volume] {
        std::vector<float> pcm(static_cast<std::size_t>(n));
        double phase = 0.0;
        for (int i = 0; i < n; ++i) {
            double f = startFrequency + (endFrequency - startFrequency) * (static_cast<double>(i) / n);
            pcm[static_cast<std::size_t>(i)] = volume * Envelope(i, n) * static_cast<float>(std::sin(phase));
            // The phase is accumulated rather than computed from i, so the wave stays continuous
            // while its frequency changes. Wrapping it at a full turn keeps the number small and
            // precise.
            phase = std::fmod(phase + TWO_PI * f / DEFAULT_FREQUENCY, TWO_PI);
        }
        return pcm;
    });
}

std::shared_ptr<AudioClip> AudioClip::Noise(std::string name, float seconds, float volume, std::uint32_t seed) {
    // Noise has no frequency; the 1.0f just passes that check so that the length alone decides.
    if (!CheckShape(name, seconds, 1.0f))
        return nullptr;
    const int n = FrameCount(seconds);
    return Generated(std::move(name), n, [n, volume, seed] {
        std::vector<float> pcm(static_cast<std::size_t>(n));
        std::uint32_t state = seed ? seed : 0x9E3779B9u; // xorshift must not start at 0
        for (int i = 0; i < n; ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Maps the 32-bit state onto -1 to 1; 0x80000000, the middle, gives 0.
            float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
            float decay = 1.0f - static_cast<float>(i) / n;
            pcm[static_cast<std::size_t>(i)] = volume * Envelope(i, n) * decay * white;
        }
        return pcm;
    });
}

} // namespace engine
