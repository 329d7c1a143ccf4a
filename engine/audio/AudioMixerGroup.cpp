/*
 * Stores a group's volume in decibels and turns it into a linear gain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : groupName(std::move(name)), parentGroup(std::move(parent)) {}

void AudioMixerGroup::SetVolumeDecibels(float value) {
    if (std::isnan(value))
        return;
    decibels = std::clamp(value, MIN_DECIBELS, MAX_DECIBELS);
}

float AudioMixerGroup::DecibelsToGain(float value) {
    // The lowest level is treated as true silence; the formula alone would still give 0.0001.
    if (value <= MIN_DECIBELS)
        return 0.0f;
    return std::pow(10.0f, value / 20.0f);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // Gains multiply up the chain: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
    for (const AudioMixerGroup* g = this; g; g = g->parentGroup.get())
        gain *= DecibelsToGain(g->decibels);
    return gain;
}

} // namespace engine
