#pragma once
// A mixer asset built in code: a "Master" group, groups below it, and
// exposed parameters that name a group's volume (dB) for SetFloat and
// GetFloat, as the games' "SoundVolume" switch (0 on, -80 off).
#include "engine/audio/AudioMixerGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer {
public:
    explicit AudioMixer(std::string name = "AudioMixer");

    std::string name;

    const std::shared_ptr<AudioMixerGroup>& master() const { return groupList.front(); }
    // Under `parent`, or under the master group when none is given.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& groupName,
                                              std::shared_ptr<AudioMixerGroup> parent = nullptr);
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groupList; }

    // Names the volume of `group` (one of this mixer's) as a parameter.
    void ExposeVolume(const std::string& parameterName, std::shared_ptr<AudioMixerGroup> group);
    // False, with a warning, for a name that is not exposed.
    bool SetFloat(const std::string& parameterName, float value);
    bool GetFloat(const std::string& parameterName, float& value) const;

private:
    struct Exposed {
        std::string name;
        std::shared_ptr<AudioMixerGroup> group;
    };
    const Exposed* FindExposed(const std::string& parameterName) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> groupList;
    std::vector<Exposed> exposed;
};

} // namespace engine
