#pragma once
// The squash-and-stretch spring the ball views share: it follows the
// object's speed each frame and settles back when it rests. A frame of zero
// length is skipped, so the state stays finite.
#include "engine/core/Vector3.h"

namespace engine {
class Renderer;
}

namespace maze_paint {

class SquashSpring {
public:
    float CollisionRadius = 0.5f;
    float Strength = 15.0f;
    float Dampening = 0.3f;
    float VelocityStretch = 0.0f;

    // One frame: the object is at `position` after `deltaTime` seconds.
    void Step(const engine::Vector3& position, float deltaTime);
    // The scale the squash gives: along x when the last movement ran along x, else along y.
    engine::Vector3 Scale() const;

    // The old roll: scrolls the main texture of the renderer's own material by the squash velocity,
    // along x after a movement along x, else along y.
    void ScrollTexture(engine::Renderer* meshView) const;
    // Fixes the squash and stops the spring (a view held in a test pose).
    void Hold(float squash) {
        _squash = squash;
        _squashVelocity = 0.0f;
    }
    // The velocity of the latest step.
    const engine::Vector3& Velocity() const { return _velocity; }

    float Squash() const { return _squash; }
    float SquashVelocity() const { return _squashVelocity; }
    bool BallDirectionHorizontal() const { return _ballDirectionHorizontal; }

private:
    float _squash = 0.0f;
    float _squashVelocity = 0.0f;
    engine::Vector3 _lastPosition;
    engine::Vector3 _velocity;
    bool firstUpdate = true;
    bool _ballDirectionHorizontal = false;
};

} // namespace maze_paint
