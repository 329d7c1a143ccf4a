/*
 * With the default step of 1, a full turn takes 360 frames.
 */
#include "games/maze_paint/views/RayRotation.h"

#include "engine/core/Transform.h"

namespace maze_paint {

void RayRotation::Update() {
    transform()->Rotate(engine::Vector3(0.0f, 0.0f, _speed), engine::Space::Self);
}

} // namespace maze_paint
