/*
 * Copies position only; with no target the object stays put.
 */
#include "helpers/FollowTransform.h"

#include "engine/core/Transform.h"

namespace helpers {

void FollowTransform::Follow() {
    if (_target)
        transform()->SetPosition(_target->position());
}

} // namespace helpers
