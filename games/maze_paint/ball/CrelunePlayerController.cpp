/*
 * Feeds swipes and held keys into MoveDirection, which lets a move through only while the game
 * runs and no slide is under way. PerformMovement asks the start tile for the last free tile,
 * tweens the ball there and raises the events that views and sounds listen to. isMoving locks out
 * new moves from the start of the tween until its completion callback, and the player's current
 * tile changes only in that callback.
 */
#include "games/maze_paint/ball/CrelunePlayerController.h"

#include "games/maze_paint/feedback/HapticFeedbackHelper.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "helpers/SwipeRecognizer.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/lib/Tween.h"

#include <algorithm>

namespace maze_paint {

using engine::KeyCode;
using helpers::EDirection;

CrelunePlayerController::CrelunePlayerController(const CrelunePlayerController& other)
    : Behaviour(other), easeType(other.easeType), playerSpeed(other.playerSpeed),
      collisionTimeModif(other.collisionTimeModif), player(other.player) {}

void CrelunePlayerController::Start() {
    _swipeRecognizer = GetComponent<helpers::SwipeRecognizer>();
    if (!_swipeRecognizer)
        _swipeRecognizer = gameObject()->AddComponent<helpers::SwipeRecognizer>();
    swipeContinueSubscription = _swipeRecognizer->OnSwipeInchesContinue.Subscribe(
        [this](engine::Vector2 delta, EDirection d) { SwipeRecognizer_OnSwipeInchesContinue(delta, d); });
    swipeEndSubscription =
        _swipeRecognizer->OnSwipeEnded.Subscribe([this](EDirection d) { _swipeRecognizer_OnSwipeEnded(d); });
    _worldManager = WorldManager::GetInstance();
}

// Moves during the drag, without waiting for the lift. The reset after it means the finger must
// travel past the threshold again before the same touch asks for another move.
void CrelunePlayerController::SwipeRecognizer_OnSwipeInchesContinue(engine::Vector2 delta, EDirection d) {
    swipeMagnitude = delta.magnitude();
    if (swipeMagnitude > SWIPE_WHILE_DRAGGING) {
        MoveDirection(d);
        Reset();
    }
}

// Uses the magnitude left by the last drag event. A drag of 1.2 is too short for 1.5 while
// dragging but passes 1.0 here, so it moves at the lift; after a drag move the magnitude is 0 and
// the lift adds nothing.
void CrelunePlayerController::_swipeRecognizer_OnSwipeEnded(EDirection d) {
    if (swipeMagnitude > SWIPE_AT_LIFT)
        MoveDirection(d);
    Reset();
}

void CrelunePlayerController::Reset() {
    swipeMagnitude = 0.0f;
    if (_swipeRecognizer)
        _swipeRecognizer->Reset();
}

// Held keys ask again every frame, so the ball slides on as soon as it is free. With Up and Right
// held, Up goes first, and Right gets its turn in the same frame only if Up did not start a slide.
void CrelunePlayerController::Update() {
    using engine::Input;
    if (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W))
        MoveDirection(EDirection::Up);
    if (Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S))
        MoveDirection(EDirection::Down);
    if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A))
        MoveDirection(EDirection::Left);
    if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D))
        MoveDirection(EDirection::Right);
}

void CrelunePlayerController::MoveDirection(EDirection d) {
    if ((_worldManager && _worldManager->IsGameEnded()) || isMoving)
        return;
    // Raised before the tiles are checked, so it also fires when a wall keeps the ball where it
    // is.
    movementStartedEvent.Invoke();
    PerformMovement(d);
}

void CrelunePlayerController::PerformMovement(EDirection d) {
    if (!player || !player->CurrentTile())
        return;
    engine::Ref<Tile> start = player->CurrentTile();
    engine::Ref<Tile> end = start->GetLastFreeTile(d);
    if (end.get() == start.get())
        return;
    const engine::Vector3 target = end->transform()->position();
    const float distance = (target - start->transform()->position()).magnitude();
    // Time follows distance, which keeps the average speed equal: 5 units at a speed of 25 take
    // 0.2 s.
    const float duration = distance / playerSpeed;
    isMoving = true;
    engine::Ref<CrelunePlayerController> self = this;
    engine::Tween::Move(transform(), target, duration).SetEase(easeType).OnComplete([self, start, end] {
        if (!self)
            return;
        // The lock is released and the tile updated before the end event, so its listeners see the
        // ball at rest on its new tile.
        self->isMoving = false;
        if (self->player)
            self->player->SetCurrentTile(end.get());
        HapticFeedbackHelper::DoLight();
        if (start && end)
            self->onPlayerMovementEndedEvent.Raise(start.get(), end.get());
    });
    // The hit is timed apart from the tween's end: a slide of 0.2 s with a factor of 0.835 raises
    // it after 0.167 s.
    Invoke("Collision", std::max(0.0f, duration * collisionTimeModif), [self] {
        if (self)
            self->collisionEvent.Raise();
    });
    movementDirection = d;
    onPlayerMovementStartedEvent.Raise(start.get(), end.get(), d);
}

} // namespace maze_paint
