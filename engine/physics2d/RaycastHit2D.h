#pragma once
// The result of a 2D ray, line or shape query. Empty (false) when nothing was
// hit. The collider pointer is valid for the call that produced the hit.
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    // distance / query length, in [0, 1].
    float fraction = 0.0f;

    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
