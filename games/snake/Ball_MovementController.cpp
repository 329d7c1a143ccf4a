/*
 * Steers the head by setting its body's velocity at each physics step, and strips the physics from
 * a ball that is no longer active. SetActive(true) enables the component, and OnEnable finds or
 * adds the body and listens for the stick; SetActive(false) leaves the clean-up to the next
 * FixedUpdate, which calls Release. Move turns the drag into a target position, smooths towards it
 * and converts the step into a velocity, then slows the climb by the sideways speed.
 */
#include "games/snake/Ball_MovementController.h"

#include "games/snake/Ball.h"
#include "games/snake/BallMovementManager.h"
#include "games/snake/GameStick.h"
#include "games/snake/GameSwipe.h"

#include "framework/support/game/Game.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <cmath>

namespace Quarnish {

// OnEnable leaves this as it is, so a drag in progress carries over to the ball that becomes the
// next head.
float Ball_MovementController::dragStartHorizontalPosition = 0.0f;

engine::Rigidbody2D* Ball_MovementController::Body() const {
    return GetComponent<engine::Rigidbody2D>();
}

void Ball_MovementController::EnableCollider(bool on) const {
    if (ball && ball->sphereCollider)
        ball->sphereCollider->SetEnabled(on);
}

void Ball_MovementController::SetActive(bool value) {
    active = value;
    if (value)
        SetEnabled(true);
}

engine::Vector3 Ball_MovementController::Position_Visual() const {
    return transform()->position();
}

engine::Vector3 Ball_MovementController::Position_Physical() const {
    if (bodyComponent) {
        const engine::Vector2 p = bodyComponent->position();
        return {p.x, p.y, 0.0f};
    }
    return transform()->position();
}

void Ball_MovementController::SetPosition_Physical(const engine::Vector3& position) {
    if (bodyComponent)
        bodyComponent->SetPosition({position.x, position.y});
    transform()->SetPosition(position);
}

void Ball_MovementController::OnEnable() {
    if (!bodyComponent) {
        engine::Rigidbody2D* body = Body();
        if (!body)
            body = gameObject()->AddComponent<engine::Rigidbody2D>();
        bodyComponent = body;
    }
    bodyComponent->SetGravityScale(0.0f);
    bodyComponent->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    bodyComponent->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    bodyComponent->SetFreezeRotation(true);
    bodyComponent->SetSimulated(true);
    EnableCollider(true);
    stickDown = GameStick::onDown.Subscribe([this] { OnStickDown(); });
    // Starting from the present position keeps the first correction in Move from counting an old
    // command as a shortfall.
    lastCommand_NextHorizontal = transform()->position().x;
    currentVerticalSmoothVelocity = 0.0f;
    bodyComponent->SetVelocity({0.0f, 0.0f});
    currentVerticalVelocity = 0.0f;
}

void Ball_MovementController::OnDisable() {
    stickDown.Reset();
}

void Ball_MovementController::Release() {
    active = false;
    if (bodyComponent) {
        bodyComponent->SetVelocity({0.0f, 0.0f});
        bodyComponent->SetSimulated(false);
        // Only the reference is dropped. The component stays on the object, stopped and out of the
        // simulation, and OnEnable finds it again through Body.
        bodyComponent.reset();
    }
    EnableCollider(false);
    SetEnabled(false);
}

void Ball_MovementController::FixedUpdate() {
    if (active)
        Move();
    else
        Release();
}

void Ball_MovementController::OnStickDown() {
    if (!active || !bodyComponent)
        return;
    // Puts the drag's origin under the ball, so a stick reading of 0 targets its present position
    // and a new press causes no jump.
    dragStartHorizontalPosition = bodyComponent->position().x;
    lastCommand_NextHorizontal = transform()->position().x;
    currentVerticalSmoothVelocity = 0.0f;
    bodyComponent->SetVelocity({0.0f, 0.0f});
    currentVerticalVelocity = 0.0f;
}

void Ball_MovementController::Move() {
    GameFramework::Game* game = GameFramework::Game::Instance();
    BallMovementManager* tuning = BallMovementManager::Instance();
    // An early return keeps the velocity already set; after OnEnable that is zero, so the head
    // waits in place until the game starts.
    if (!game || !game->IsGameStarted() || !tuning || !bodyComponent)
        return;
    const float dt = engine::Time::fixedDeltaTime();

    if (tuning->useSwipe) {
        GameSwipe* swipe = GameSwipe::Instance();
        const engine::Vector3 direction = swipe ? swipe->CurrentDirection() : engine::Vector3(0.0f, 1.0f, 0.0f);
        bodyComponent->SetVelocity({direction.x * tuning->swipeVelocityMax, direction.y * tuning->swipeVelocityMax});
        return;
    }

    float vx = 0.0f;
    GameStick* stick = GameStick::Instance();
    if (stick && stick->Pressed()) {
        const float x = bodyComponent->position().x;
        // Shifts the origin by whatever the body failed to cover. If the last step asked for 1.5
        // and the speed limit or a wall held the ball at 1.1, the origin moves by -0.4, so the
        // missing distance does not pile up and pull later.
        if (tuning->maxSpeedRectification)
            dragStartHorizontalPosition += x - lastCommand_NextHorizontal;
        float target = dragStartHorizontalPosition + stick->Horizontal() * tuning->horizontalCentimeterToWorldUnit;
        if (tuning->normalStickControl)
            target = x + engine::Mathf::Clamp(stick->Horizontal() / tuning->normalStickHorizontalAmplitudeInCentimeter,
                                              -1.0f, 1.0f) *
                             tuning->normalStickHorizontalSpeed * dt;
        if (std::fabs(target) > tuning->horizontalAmplitudeMax) {
            // Brings the target back to the limit and moves the origin with it. With a limit of
            // 5.275, a target of -6 gives an excess of +0.725 and becomes -5.275, so a drag the
            // other way takes effect at once instead of first using up the overshoot.
            const float excess = (tuning->horizontalAmplitudeMax - std::fabs(target)) * (target < 0.0f ? -1.0f : 1.0f);
            dragStartHorizontalPosition += excess;
            target += excess;
        }
        const float next = engine::Mathf::SmoothDamp(x, target, currentHorizontalSmoothVelocity,
                                                     tuning->horizontalSmoothTime, engine::Mathf::Infinity, dt);
        // Stored before the speed limit is applied, which is how the next step can see the
        // shortfall. Over 0.02 seconds a move of 0.2 would need a speed of 10; held to 5 it covers
        // 0.1.
        lastCommand_NextHorizontal = next;
        vx = (next - x) / dt;
        if (tuning->limitHorizontalSpeed)
            vx = engine::Mathf::Clamp(vx, -tuning->horizontalSpeedMax, tuning->horizontalSpeedMax);
    }

    // Sideways speed costs climbing speed: with the default threshold of 20 and weight of 1, a
    // sideways speed of 5 takes off a quarter, turning a climb of 8 into 6.
    const float targetVy = tuning->VerticalSpeed() *
                           (1.0f - tuning->verticalToHorizontalWeight *
                                       engine::Mathf::Clamp01(std::fabs(vx / tuning->verticalToHorizontalTreshold)));
    // Smoothing starts from the body's real velocity, so a head stopped by a collision builds its
    // climb up again.
    const float vy = engine::Mathf::SmoothDamp(bodyComponent->velocity().y, targetVy, currentVerticalSmoothVelocity,
                                               tuning->verticalSmoothTime, engine::Mathf::Infinity, dt);
    currentVerticalVelocity = vy;
    bodyComponent->SetVelocity({vx, vy});
}

} // namespace Quarnish
