#pragma once
// A named group of interchangeable clips, as the audio middleware has them:
// each play picks one clip at random. Defined in code and registered with
// SoundGroupSystem::Define.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SoundGroup {
    std::string name;
    std::vector<std::shared_ptr<AudioClip>> clips;
    float volume = 1.0f;
    bool loop = false;
    // Plays beyond this many at once take over the group's oldest voice.
    int maxVoices = 4;
};

} // namespace engine
