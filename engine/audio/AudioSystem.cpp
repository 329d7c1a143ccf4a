/*
 * Turns each frame's unscaled time into whole output frames and moves the listed sources on by
 * that many. Each source adds its own sound to the shared scratch buffer, which is clamped and
 * written to the output. Sources that report nothing left are unlisted after the pass.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem::AudioSystem() : output(std::make_shared<AudioMixBuffer>(OUTPUT_CHANNELS, OUTPUT_BUFFER_FRAMES)) {}

void AudioSystem::Add(AudioSource* source) {
    sources.emplace_back(source);
}

void AudioSystem::EndFrame() {
    // The fraction cut off here is carried into the next call, so no time is lost: at 144 frames a
    // second each call is worth 333.33 output frames, giving mostly 333 and now and then 334.
    double exact = static_cast<double>(Time::unscaledDeltaTime()) * OUTPUT_RATE + frameRemainder;
    int frames = static_cast<int>(std::floor(exact));
    frameRemainder = exact - frames;
    if (frames <= 0)
        return;
    const bool mix = output->ConsumerAttached();
    // A stall longer than the buffer: the start of it is only moved past.
    if (mix && frames > OUTPUT_BUFFER_FRAMES) {
        Advance(frames - OUTPUT_BUFFER_FRAMES, false);
        frames = OUTPUT_BUFFER_FRAMES;
    }
    Advance(frames, mix);
}

void AudioSystem::Advance(int frames, bool mix) {
    float* target = nullptr;
    if (mix) {
        scratch.assign(static_cast<std::size_t>(frames) * OUTPUT_CHANNELS, 0.0f);
        target = scratch.data();
    }
    // Pausing skips the sources but not the write below, so an attached device still receives
    // zeros.
    if (!AudioListener::pause()) {
        const float listenerVolume = AudioListener::volume();
        for (auto& ref : sources) {
            AudioSource* source = ref.get();
            if (!source)
                continue;
            if (!source->Render(target, frames, OUTPUT_RATE, listenerVolume))
                source->registered = false;
        }
        // Erasing waits until the loop is over, which keeps its iteration valid; dead references
        // go too.
        std::erase_if(sources, [](const Ref<AudioSource>& ref) { return !ref || !ref->registered; });
    }
    if (!mix)
        return;
    for (float& s : scratch)
        s = std::clamp(s, -1.0f, 1.0f);
    output->Write(scratch.data(), frames);
}

} // namespace engine
