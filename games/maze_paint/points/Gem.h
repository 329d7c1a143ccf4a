#pragma once
// A pickup on a floor tile. Its collider carries the tag "Gem"; the ball's
// collector takes it once, with a pickup sound whose pitch rises with every
// gem taken before it in the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace maze_paint {

class Gem : public engine::Behaviour {
public:
    static constexpr const char* TAG = "Gem";

    float gemTakenVolume = 1.0f;
    float gemPitchStep = 0.05f;
    std::vector<std::shared_ptr<engine::AudioClip>> gemTakenSound;
    engine::Event<> onCollectedEvent;

    Gem() { SetReceivesFrameCallbacks(false); }
    Gem(const Gem& other)
        : Behaviour(other), gemTakenVolume(other.gemTakenVolume), gemPitchStep(other.gemPitchStep),
          gemTakenSound(other.gemTakenSound) {
        SetReceivesFrameCallbacks(false);
    }

    // Plays the sound (when there is one), raises the event and destroys the
    // gem. Returns the source that plays the sound, or null.
    engine::AudioSource* CollectGem(int totalCollectedGems);
    // True from the first collection on (the object is being destroyed).
    bool IsCollected() const;
};

} // namespace maze_paint
