/*
 * Leaves lights out of the frame callbacks and hands each to the RenderSystem when it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Light::Light() {
    SetReceivesFrameCallbacks(false);
}

// registered is not copied, so a copy starts unregistered whatever the original's state.
Light::Light(const Light& other)
    : Behaviour(other), type(other.type), color(other.color), intensity(other.intensity), range(other.range),
      spotAngle(other.spotAngle), shadows(other.shadows) {
    SetReceivesFrameCallbacks(false);
}

void Light::OnEnable() {
    RenderSystem::Get().Add(this);
}

} // namespace engine
