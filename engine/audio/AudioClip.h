#pragma once
// Sound data: float PCM samples, interleaved by channel, at a sample rate.
// Clips are assets shared by std::shared_ptr; the games make theirs in code
// with the generators below (short tones, sweeps and noise bursts), whose
// samples are made the first time they are read (a clip that is never
// played costs nothing at start-up).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int DEFAULT_FREQUENCY = 44100;

    // Null, with an error logged, for a channel count or frequency below 1
    // or no samples. A trailing partial frame is dropped with a warning, and
    // samples that are not finite become silence.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels, int frequency);
    // A mono sine at `frequency` Hz, with short fades at both ends so it does
    // not click.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float seconds, float volume = 1.0f);
    // A mono sine sweeping linearly from one frequency to another.
    static std::shared_ptr<AudioClip> Chirp(std::string name, float startFrequency, float endFrequency, float seconds,
                                            float volume = 1.0f);
    // A mono burst of white noise that fades out over its length; the same
    // seed gives the same samples.
    static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float volume = 1.0f,
                                            std::uint32_t seed = 1);

    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int frequency() const { return sampleRate; }
    // Sample frames (samples per channel).
    int samples() const { return frames; }
    float length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    const std::vector<float>& data() const;
    // Whether the samples exist yet (a generated clip not read so far: no).
    bool IsMade() const { return !generator; }

private:
    using Generator = std::function<std::vector<float>()>;
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    AudioClip(std::string name, int frames, Generator generator);
    static std::shared_ptr<AudioClip> Generated(std::string name, int frames, Generator generator);

    std::string clipName;
    mutable std::vector<float> pcm;
    mutable Generator generator;
    mutable std::once_flag made;
    int channelCount;
    int sampleRate;
    int frames;
};

} // namespace engine
