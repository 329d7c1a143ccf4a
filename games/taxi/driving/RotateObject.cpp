/*
 * Turns the object by frame time; at the default 70 a turn takes about 5.1 s.
 */
#include "games/taxi/driving/RotateObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace taxi {

RotateObject::RotateObject() = default;

void RotateObject::Update() {
    transform()->Rotate({0.0f, 0.0f, speed * engine::Time::deltaTime()});
}

} // namespace taxi
