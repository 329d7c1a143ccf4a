#pragma once
// Surface values of a 3D collider. Two colliders in contact use the average
// of their frictions and of their bouncinesses.
namespace engine {

struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
};

} // namespace engine
