/*
 * Scales the ambient when called: intensity 0.5 gives 0.2, and anything above 1 stays at 0.4.
 */
#include "engine/render/DynamicGI.h"

#include "engine/core/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void DynamicGI::UpdateEnvironment() {
    RenderSystem& render = RenderSystem::Get();
    if (Light* sun = render.MainLight())
        render.ambient = SKY_AMBIENT * Mathf::Clamp01(sun->intensity);
}

} // namespace engine
