/*
 * Plays a clip for two of the controller's events. Both handlers stay silent when they have no
 * clip, and without a controller nothing is subscribed.
 */
#include "games/maze_paint/ball/PlayerSoundController.h"

#include "games/maze_paint/feedback/AudioPlayerHelper.h"
#include "games/maze_paint/ball/CrelunePlayerController.h"

#include "engine/core/Random.h"

namespace maze_paint {

void PlayerSoundController::Start() {
    if (!playerController)
        return;
    startedSubscription = playerController->onPlayerMovementStartedEvent.Subscribe(
        [this](Tile*, Tile*, helpers::EDirection) { OnMovementStarted(); });
    collisionSubscription = playerController->collisionEvent.Subscribe([this] { OnPlayerMovementEnded(); });
}

void PlayerSoundController::OnMovementStarted() {
    if (onMovementStartedClip)
        AudioPlayerHelper::Play(onMovementStartedClip);
}

// Runs on collisionEvent, not on the movement's end event. The empty check ensures that an index
// is drawn only when there is a clip to pick.
void PlayerSoundController::OnPlayerMovementEnded() {
    if (!collisionClip.empty())
        AudioPlayerHelper::Play(collisionClip[engine::Random::Range(0, static_cast<int>(collisionClip.size()))]);
}

} // namespace maze_paint
