#pragma once
// The audio module. After the last destroy point of each frame it moves
// every playing source on by the frame's unscaled time and, while a device
// is attached to Output(), mixes them into it. Without a device (headless)
// nothing is summed but every source keeps its state.
#include "engine/audio/AudioMixBuffer.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    static constexpr int OUTPUT_RATE = 48000;
    static constexpr int OUTPUT_CHANNELS = 2;
    // About 150 ms: room for a slow frame without much delay.
    static constexpr int OUTPUT_BUFFER_FRAMES = OUTPUT_RATE * 3 / 20;

    AudioSystem();

    void EndFrame() override;

    // What an audio device reads from; it outlives the module for as long as
    // the device holds it.
    const std::shared_ptr<AudioMixBuffer>& Output() const { return output; }

    // Called by a source when it starts playing.
    void Add(AudioSource* source);

private:
    void Advance(int frames, bool mix);

    std::shared_ptr<AudioMixBuffer> output;
    std::vector<Ref<AudioSource>> sources;
    std::vector<float> scratch;
    double frameRemainder = 0.0;
};

} // namespace engine
