/*
 * Holds the slide's settings, its events and its state. For a slide that really starts, the order
 * is movementStartedEvent, onPlayerMovementStartedEvent, then collisionEvent and
 * onPlayerMovementEndedEvent at their own times.
 */
#pragma once
// Turns swipes and arrow or WASD keys into slides: the ball slides until the
// next cell is a wall or the field's edge, with a bounce at the end.
#include "helpers/EDirection.h"
#include "helpers/FireEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/lib/Easing.h"

namespace helpers {
class SwipeRecognizer;
}

namespace maze_paint {

class Player;
class Tile;
class WorldManager;

class CrelunePlayerController : public engine::Behaviour {
public:
    // Dragging needs a longer swipe than lifting does, so a short flick still counts once the
    // finger leaves.
    static constexpr float SWIPE_WHILE_DRAGGING = 1.5f;
    static constexpr float SWIPE_AT_LIFT = 1.0f;

    helpers::FireEvent movementStartedEvent;
    // Start tile, end tile and direction; unlike movementStartedEvent, it is raised only when the
    // two tiles differ.
    engine::Event<Tile*, Tile*, helpers::EDirection> onPlayerMovementStartedEvent;
    engine::Event<Tile*, Tile*> onPlayerMovementEndedEvent;
    engine::Event<> collisionEvent;
    engine::Ease easeType = engine::Ease::OutBounce;
    float playerSpeed = 25.0f;
    // Share of the slide's duration after which collisionEvent fires; a negative result is raised
    // to 0.
    float collisionTimeModif = 0.835f;
    engine::Ref<Player> player;
    float swipeMagnitude = 0.0f;

    CrelunePlayerController() = default;
    // Copies the settings and the player only. Subscriptions and motion state start fresh, since
    // the handlers made in Start are bound to one object.
    CrelunePlayerController(const CrelunePlayerController& other);

    bool IsMoving() const { return isMoving; }
    helpers::EDirection MovementDirection() const { return movementDirection; }

    void Start() override;
    void Update() override;
    void MoveDirection(helpers::EDirection d);
    void PerformMovement(helpers::EDirection d);
    void Reset();
    void SwipeRecognizer_OnSwipeInchesContinue(engine::Vector2 delta, helpers::EDirection d);
    void _swipeRecognizer_OnSwipeEnded(helpers::EDirection d);

private:
    engine::Ref<WorldManager> _worldManager;
    engine::Ref<helpers::SwipeRecognizer> _swipeRecognizer;
    engine::Subscription swipeContinueSubscription, swipeEndSubscription;
    // Keeps the latest slide's direction after the ball has stopped.
    helpers::EDirection movementDirection = helpers::EDirection::None;
    bool isMoving = false;
};

} // namespace maze_paint
