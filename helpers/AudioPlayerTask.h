#pragma once
// Plays one clip through the audio player when it starts.
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace helpers {

class AudioPlayerTask : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> targetClip;

    void Start() override;
};

} // namespace helpers
