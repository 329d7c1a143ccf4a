/*
 * Holds a tree of volume groups and a table of names that lead to them. Groups are added under the
 * master or another group of the same mixer, and SetFloat and GetFloat work only on names
 * registered earlier with ExposeVolume.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AudioMixer::AudioMixer(std::string name) : name(std::move(name)) {
    // The master must stay first in the list, because master() returns the front element.
    groupList.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& groupName,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    // A missing parent quietly means the master; one from another mixer also falls back to it, but
    // with a warning.
    if (!parent || std::find(groupList.begin(), groupList.end(), parent) == groupList.end()) {
        if (parent)
            LogWarning(Str("AudioMixer '", name, "': parent of group '", groupName, "' is not in this mixer"));
        parent = master();
    }
    groupList.push_back(std::make_shared<AudioMixerGroup>(groupName, std::move(parent)));
    return groupList.back();
}

void AudioMixer::ExposeVolume(const std::string& parameterName, std::shared_ptr<AudioMixerGroup> group) {
    if (!group || std::find(groupList.begin(), groupList.end(), group) == groupList.end()) {
        LogError(Str("AudioMixer '", name, "': cannot expose '", parameterName, "' on a group of another mixer"));
        return;
    }
    // Exposing a name again points it at the new group, so each name has one entry.
    for (auto& e : exposed)
        if (e.name == parameterName) {
            e.group = std::move(group);
            return;
        }
    exposed.push_back({parameterName, std::move(group)});
}

const AudioMixer::Exposed* AudioMixer::FindExposed(const std::string& parameterName) const {
    for (const auto& e : exposed)
        if (e.name == parameterName)
            return &e;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameterName, float value) {
    const Exposed* e = FindExposed(parameterName);
    if (!e) {
        LogWarning(Str("AudioMixer '", name, "' has no exposed parameter '", parameterName, "'"));
        return false;
    }
    // The group clamps the value, so setting 30 reads back as 20 through GetFloat.
    e->group->SetVolumeDecibels(value);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameterName, float& value) const {
    const Exposed* e = FindExposed(parameterName);
    if (!e)
        return false;
    value = e->group->volumeDecibels();
    return true;
}

} // namespace engine
