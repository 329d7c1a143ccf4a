/*
 * Ties the ball's sounds to the controller's events; the subscriptions made in Start are kept as
 * members beside the clips they play.
 */
#pragma once
// The ball's sounds: one as a slide starts, one when it hits the wall.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace maze_paint {

class CrelunePlayerController;

class PlayerSoundController : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> onMovementStartedClip;
    // Alternatives for the hit, one picked at random each time; an empty list means no sound.
    std::vector<std::shared_ptr<engine::AudioClip>> collisionClip;
    // Must be set before Start, which does not search for one.
    engine::Ref<CrelunePlayerController> playerController;

    PlayerSoundController() = default;
    // Shares the clips with the source but not its subscriptions, whose handlers are bound to the
    // source object.
    PlayerSoundController(const PlayerSoundController& other)
        : Behaviour(other), onMovementStartedClip(other.onMovementStartedClip), collisionClip(other.collisionClip),
          playerController(other.playerController) {}

    void Start() override;
    void OnMovementStarted();
    void OnPlayerMovementEnded();

private:
    engine::Subscription startedSubscription, collisionSubscription;
};

} // namespace maze_paint
