#pragma once
// One clip playing on an AudioSource: a read position (in clip frames) that
// moves by the source's pitch, resampled to the output rate by linear
// interpolation. The same step advances the position whether or not the
// sound is mixed, so headless runs keep exactly the timing of the window.
#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

class AudioVoice {
public:
    AudioVoice(std::shared_ptr<AudioClip> clip, float volumeScale) : clip(std::move(clip)), volumeScale(volumeScale) {}

    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    double position = 0.0;
    // Output frames still to wait before the voice starts.
    double delayFrames = 0.0;

    // Advances by `frames` output frames at `outputRate`, adding the sound
    // times `gain` into `mix` (interleaved stereo) unless it is null.
    // Returns false once a voice that does not loop has run off its clip.
    bool Render(float* mix, int frames, int outputRate, float pitch, bool loop, float gain);
    float time() const;
};

} // namespace engine
