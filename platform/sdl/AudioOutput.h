#pragma once
// Plays the engine's mix on the default SDL audio device. The mixer runs on
// the main thread (AudioSystem, at the end of each frame) and writes into an
// AudioMixBuffer; SDL's audio thread only copies out of that buffer, so it
// never touches a source or the mixer state. The device is opened as 48 kHz
// float stereo and SDL converts to whatever the hardware wants.
//
// Start it once the engine exists (after the window opens):
//     AudioOutput audio;
//     audio.Open(); // the current engine's mix; false and a warning when no device
//     ... run frames ...
//     audio.Close(); // or let the destructor do it
// Without an open output (headless runs) the sources keep their state and
// nothing is mixed.
#include "engine/audio/AudioMixBuffer.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Pulls from the current engine's audio module.
    bool Open();
    // Pulls from `mix` (stereo). The buffer is kept alive while open.
    bool Open(std::shared_ptr<AudioMixBuffer> mix);
    void Close();
    bool IsOpen() const { return device != 0; }

private:
    static void Pull(void* self, std::uint8_t* stream, int bytes);

    std::shared_ptr<AudioMixBuffer> buffer;
    std::uint32_t device = 0;
    bool startedSubsystem = false;
};

} // namespace engine
