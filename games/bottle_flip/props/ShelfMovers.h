#pragma once
// Shelves that move while the bottle tries to land on them. Each motion
// drives the shelf's rigid body through a tween (kinematic move and turn), so
// a bottle standing on it is carried by contact. A shelf may carry several
// motions and start one of them at random.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/lib/TweenHandle.h"

#include <vector>

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace bottle_flip {

class GenericInteractive : public engine::Behaviour {
public:
    // Configuration labels only.
    enum class Mode { Static = 0, HorizontalMove = 1, VerticalMove = 2, BreakRight = 3 };

    virtual void Init() {}
    void OnEnable() override {}
    void OnDisable() override {}
    void Start() override {}
};

// The motions' shared state: the body and where it stood at Init.
class ShelfMover : public GenericInteractive {
public:
    engine::Ref<engine::Rigidbody> body;
    engine::Vector3 initLocalPos;
    engine::Vector3 initGlobalPos;

protected:
    void FetchBody();
    // The parent's world position now (the origin without a parent).
    engine::Vector3 ParentPosition() const;
};

// Back and forth between two offsets on one axis, each leg timeAnim plus a
// random bias, without end.
class AxisMover : public ShelfMover {
public:
    float timeAnim = 3.0f;
    float timeAnimRndBias = 1.0f;
    engine::TweenHandle mover;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Run();
    float LegDuration() const { return legDuration; }

protected:
    virtual float From() const = 0;
    virtual float To() const = 0;
    virtual engine::Vector3 Offset(float value) const = 0;
    float value = 0.0f;
    float legDuration = 0.0f;
};

class HorizontalMover : public AxisMover {
public:
    float minX = -0.5f;
    float maxX = 0.5f;
    Mode mode = Mode::HorizontalMove;
    float localX() const { return value; }

protected:
    float From() const override { return minX; }
    float To() const override { return maxX; }
    engine::Vector3 Offset(float v) const override { return {v, 0.0f, 0.0f}; }
};

class VerticalMover : public AxisMover {
public:
    VerticalMover() { timeAnimRndBias = 0.5f; }
    float minY = -0.5f;
    float maxY = 0.5f;
    float localY() const { return value; }

protected:
    float From() const override { return minY; }
    float To() const override { return maxY; }
    engine::Vector3 Offset(float v) const override { return {0.0f, v, 0.0f}; }
};

// A cleaner's hand: once to maxX, then between minX and maxX without end;
// the hand grows with the level.
class CleanerMover : public ShelfMover {
public:
    engine::Ref<engine::Transform> cleanerHand;
    float minX = -0.5f;
    float maxX = 0.5f;
    float firstPathTime = 2.0f;
    float secondPathTime = 4.0f;
    Mode mode = Mode::HorizontalMove;
    float localX = 0.0f;
    engine::TweenHandle mover;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateHandSize();
    void Run();

private:
    void MoveBody();
};

// Turns down once when the bottle first touches it, per enabling.
class BreakRightMover : public ShelfMover {
public:
    float angleTurn = -30.0f;
    float timeAnim = 3.0f;
    float angle = 0.0f;
    engine::TweenHandle tweenRot;
    bool triggered = false;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void MovePlatform();
};

class ShelfObject : public engine::Behaviour {
public:
    using Mode = GenericInteractive::Mode;
    Mode mode = Mode::Static;
    std::vector<engine::Ref<GenericInteractive>> movers;

    void Start() override;
    void ColliderTrigger() {}
};

} // namespace bottle_flip
