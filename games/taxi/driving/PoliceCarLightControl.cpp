/*
 * Turns the object's direct children by the same frame-time step, so the default speed of 10 takes
 * 36 s per turn.
 */
#include "games/taxi/driving/PoliceCarLightControl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace taxi {

PoliceCarLightControl::PoliceCarLightControl() = default;

void PoliceCarLightControl::Update() {
    const float step = speed * engine::Time::deltaTime();
    engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i)
        self->GetChild(i)->Rotate({0.0f, 0.0f, step});
}

} // namespace taxi
