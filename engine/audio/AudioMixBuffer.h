#pragma once
// The hand-over between the mixer (main thread, writes each frame's mix) and
// an audio device (its own thread, reads). Interleaved float frames in a ring
// behind a mutex that is held only to copy. When full, the oldest frames are
// dropped so the delay stays bounded; a read of more than is there is padded
// with silence.
#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

class AudioMixBuffer {
public:
    AudioMixBuffer(int channels, int capacityFrames);
    AudioMixBuffer(const AudioMixBuffer&) = delete;
    AudioMixBuffer& operator=(const AudioMixBuffer&) = delete;

    int channels() const { return channelCount; }
    int capacityFrames() const { return capacity; }

    void Write(const float* samples, int frames);
    // Returns the number of frames that held sound; the rest is zeros.
    int Read(float* out, int frames);
    int AvailableFrames() const;
    void Clear();

    // The mixer mixes only while a device is attached; otherwise it just
    // keeps every source's state moving.
    void SetConsumerAttached(bool attached) { consumer.store(attached); }
    bool ConsumerAttached() const { return consumer.load(); }

private:
    const int channelCount;
    const int capacity;
    mutable std::mutex mutex;
    std::vector<float> ring;
    int readFrame = 0;
    int filled = 0;
    std::atomic<bool> consumer{false};
};

} // namespace engine
