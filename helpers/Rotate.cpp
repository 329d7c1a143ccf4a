/*
 * Update adds speed times unscaled delta: -100 over 0.02 seconds turns it -2 degrees.
 */
#include "helpers/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace helpers {

void Rotate::Update() {
    transform()->Rotate(engine::Vector3{0.0f, 0.0f, engine::Time::unscaledDeltaTime() * loaderRotationSpeed});
}

} // namespace helpers
