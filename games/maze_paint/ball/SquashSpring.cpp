/*
 * Turns changes of position into a damped squash value, which Scale and ScrollTexture then apply
 * along the axis of the latest movement.
 */
#include "games/maze_paint/ball/SquashSpring.h"

#include "engine/render/Renderer.h"

namespace maze_paint {

void SquashSpring::ScrollTexture(engine::Renderer* meshView) const {
    if (!meshView)
        return;
    std::shared_ptr<engine::Material> material = meshView->material();
    engine::Vector2 offset = material->mainTextureOffset();
    (_ballDirectionHorizontal ? offset.x : offset.y) += _squashVelocity;
    material->SetMainTextureOffset(offset);
}

void SquashSpring::Step(const engine::Vector3& position, float deltaTime) {
    // A frame without time would divide by zero below.
    if (deltaTime <= 0.0f)
        return;
    // The first step has no earlier position, so it counts as rest.
    engine::Vector3 velocity = firstUpdate ? engine::Vector3::zero() : (position - _lastPosition) / deltaTime;
    firstUpdate = false;
    _velocity = velocity;
    _lastPosition = position;
    if (velocity.x != 0.0f)
        _ballDirectionHorizontal = true;
    if (velocity.z != 0.0f)
        _ballDirectionHorizontal = false;
    // Pulls the squash towards minus speed times VelocityStretch, so faster movement aims at a
    // longer stretch.
    _squashVelocity += (-velocity.magnitude() * VelocityStretch - _squash) * Strength * deltaTime;
    // deltaTime cancels out: a velocity of 0.02 with a Dampening of 0.1 gives a step of 0.018.
    const float d = deltaTime * ((_squashVelocity / deltaTime) * (1.0f - Dampening));
    _squash += d;
    _squashVelocity = d;
}

// Negative squash lengthens: -0.2 gives 1.2 on the chosen axis.
engine::Vector3 SquashSpring::Scale() const {
    return _ballDirectionHorizontal ? engine::Vector3(1.0f - _squash, 1.0f, 1.0f)
                                    : engine::Vector3(1.0f, 1.0f - _squash, 1.0f);
}

} // namespace maze_paint
