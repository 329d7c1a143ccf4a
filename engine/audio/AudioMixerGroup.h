#pragma once
// A bus of an AudioMixer. Sources routed to it are scaled by its volume and
// by every group above it. Volumes are in decibels, from -80 (silent) to 20.
#include <memory>
#include <string>

namespace engine {

class AudioMixerGroup {
public:
    static constexpr float MIN_DECIBELS = -80.0f;
    static constexpr float MAX_DECIBELS = 20.0f;

    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

    const std::string& name() const { return groupName; }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parentGroup; }

    float volumeDecibels() const { return decibels; }
    void SetVolumeDecibels(float value);
    // The linear gain through this group and all above it.
    float EffectiveGain() const;

    static float DecibelsToGain(float decibels);

private:
    std::string groupName;
    std::shared_ptr<AudioMixerGroup> parentGroup;
    float decibels = 0.0f;
};

} // namespace engine
