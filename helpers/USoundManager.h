#pragma once
// Holds the button click clip of the scene.
#include "helpers/SceneSingleton.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace helpers {

class USoundManager : public SceneSingleton<USoundManager> {
public:
    static constexpr const char* CLASS_NAME = "USoundManager";

    std::shared_ptr<engine::AudioClip> buttonSound;
};

} // namespace helpers
