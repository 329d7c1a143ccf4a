/*
 * Moves one voice through its clip by a fractional step per output frame. Any delay is used up
 * first, then the rest of the block is either skipped in one jump or interpolated frame by frame.
 * Both paths share the step and the end test.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioVoice::time() const {
    return static_cast<float>(position / clip->frequency());
}

bool AudioVoice::Render(float* mix, int frames, int outputRate, float pitch, bool loop, float gain) {
    const int n = clip->samples();
    const int channels = clip->channels();
    const std::vector<float>& pcm = clip->data();
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 into 48000 Hz steps by 0.91875. A
    // negative pitch makes it negative.
    const double step = static_cast<double>(clip->frequency()) / outputRate * pitch;
    auto wrap = [&] {
        // fmod keeps the sign, so -13 in a clip of 10 frames becomes -3, then 7.
        if (position >= n || position < 0.0)
            position = std::fmod(position, static_cast<double>(n));
        if (position < 0.0)
            position += n;
    };
    auto finished = [&] { return position >= n || position < 0.0; };

    int i = 0;
    if (delayFrames > 0.0) {
        // The 1e-9 stops rounding noise just above a whole number from costing one more frame.
        int wait = static_cast<int>(std::min<double>(frames, std::ceil(delayFrames - 1e-9)));
        delayFrames = std::max(0.0, delayFrames - wait);
        i = wait;
    }
    if (!mix) {
        position += step * (frames - i);
        if (loop)
            wrap();
        return loop || !finished();
    }
    for (; i < frames; ++i) {
        if (finished()) {
            if (!loop)
                return false;
            wrap();
        }
        int i0 = static_cast<int>(position);
        // The last frame blends into frame 0 when looping, otherwise into itself, so the read
        // stays inside the clip.
        int i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : i0);
        float frac = static_cast<float>(position - i0);
        const float* a = &pcm[static_cast<std::size_t>(i0) * channels];
        const float* b = &pcm[static_cast<std::size_t>(i1) * channels];
        float left = a[0] + (b[0] - a[0]) * frac;
        float right = channels > 1 ? a[1] + (b[1] - a[1]) * frac : left;
        mix[2 * i] += left * gain;
        mix[2 * i + 1] += right * gain;
        position += step;
    }
    if (loop)
        wrap();
    return loop || !finished();
}

} // namespace engine
