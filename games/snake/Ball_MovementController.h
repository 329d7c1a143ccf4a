#pragma once
// A ball's mover. While its ball is the head it has a physical body and sets
// its velocity every physics step: climbing at the manager's speed, and
// following the finger's horizontal drag (or stick, or swipe).
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody2D;
}

namespace Quarnish {

class Ball;

class Ball_MovementController : public engine::Behaviour {
public:
    engine::Event<> onChangeDirection; // raised by nothing
    engine::Ref<Ball> ball;
    // The ball's body; set only while the ball is the head.
    engine::Ref<engine::Rigidbody2D> bodyComponent;

    // The horizontal origin of the current drag, shared by all balls.
    static float dragStartHorizontalPosition;

    bool Active() const { return active; }
    // True also enables the mover, which gives the ball its physics.
    void SetActive(bool value);
    float VerticalVelocity() const { return currentVerticalVelocity; }
    float LastCommand_NextHorizontal() const { return lastCommand_NextHorizontal; }

    engine::Vector3 Position_Visual() const;
    engine::Vector3 Position_Physical() const;
    void SetPosition_Physical(const engine::Vector3& position);

    // Back to a tail ball at once: no body, no collider, not steered.
    void Release();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnStickDown();
    void Move();
    engine::Rigidbody2D* Body() const;
    void EnableCollider(bool on) const;

    float currentHorizontalSmoothVelocity = 0.0f;
    float currentVerticalSmoothVelocity = 0.0f;
    float lastCommand_NextHorizontal = 0.0f;
    float currentVerticalVelocity = 0.0f;
    bool active = false;
    GameFramework::SubscriptionSlot stickDown;
};

} // namespace Quarnish
