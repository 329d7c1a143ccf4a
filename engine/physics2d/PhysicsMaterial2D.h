#pragma once
// Surface values of a 2D collider. Friction mixes as the square root of the
// product, bounciness as the larger of the two, as Box2D does.
namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

} // namespace engine
