#pragma once
// The taxi game's sounds, generated: the effects the sound manager plays by
// name, the background music loop and the countdown tick.
#include <memory>

namespace engine {
class AudioClip;
}

namespace taxi {

class AudioManager;

class TaxiSounds {
public:
    // Fills every clip field of the manager.
    static void FillClips(AudioManager& manager);
    static std::shared_ptr<engine::AudioClip> Music();
    static std::shared_ptr<engine::AudioClip> Countdown();
};

} // namespace taxi
