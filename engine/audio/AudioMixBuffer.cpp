/*
 * Passes interleaved frames from a writer to a reader through a ring. The state is the oldest
 * frame's index and the number of frames filled; the write position is derived from both, so a
 * full ring and an empty one cannot be confused. Both change only under the mutex.
 */
#include "engine/audio/AudioMixBuffer.h"

#include <algorithm>
#include <cstring>

namespace engine {

AudioMixBuffer::AudioMixBuffer(int channels, int capacityFrames)
    : channelCount(std::max(1, channels)), capacity(std::max(1, capacityFrames)),
      ring(static_cast<std::size_t>(capacity) * static_cast<std::size_t>(channelCount)) {}

void AudioMixBuffer::Write(const float* samples, int frames) {
    if (frames <= 0)
        return;
    std::lock_guard lock(mutex);
    // A block larger than the ring keeps only its newest frames, which then replace everything
    // stored.
    if (frames > capacity) {
        samples += static_cast<std::size_t>(frames - capacity) * channelCount;
        frames = capacity;
    }
    // Makes room by moving the reader past the oldest frames. With capacity 8, readFrame 0 and 6
    // filled, writing 4 overflows by 2: readFrame becomes 2, writing starts at 6, and 2 frames go
    // there and 2 at the ring's start.
    int overflow = filled + frames - capacity;
    if (overflow > 0) {
        readFrame = (readFrame + overflow) % capacity;
        filled -= overflow;
    }
    int writeFrame = (readFrame + filled) % capacity;
    int first = std::min(frames, capacity - writeFrame);
    std::memcpy(&ring[static_cast<std::size_t>(writeFrame) * channelCount], samples,
                sizeof(float) * static_cast<std::size_t>(first) * channelCount);
    if (first < frames)
        std::memcpy(ring.data(), samples + static_cast<std::size_t>(first) * channelCount,
                    sizeof(float) * static_cast<std::size_t>(frames - first) * channelCount);
    filled += frames;
}

int AudioMixBuffer::Read(float* out, int frames) {
    if (frames <= 0)
        return 0;
    int got = 0;
    {
        std::lock_guard lock(mutex);
        got = std::min(frames, filled);
        int first = std::min(got, capacity - readFrame);
        std::memcpy(out, &ring[static_cast<std::size_t>(readFrame) * channelCount],
                    sizeof(float) * static_cast<std::size_t>(first) * channelCount);
        if (first < got)
            std::memcpy(out + static_cast<std::size_t>(first) * channelCount, ring.data(),
                        sizeof(float) * static_cast<std::size_t>(got - first) * channelCount);
        readFrame = (readFrame + got) % capacity;
        filled -= got;
    }
    // Needs no lock, as it touches only the caller's buffer.
    std::fill(out + static_cast<std::size_t>(got) * channelCount, out + static_cast<std::size_t>(frames) * channelCount,
              0.0f);
    return got;
}

int AudioMixBuffer::AvailableFrames() const {
    std::lock_guard lock(mutex);
    return filled;
}

void AudioMixBuffer::Clear() {
    std::lock_guard lock(mutex);
    readFrame = 0;
    filled = 0;
}

} // namespace engine
