/*
 * Compares at each Update and writes only on a difference, so a queue set elsewhere lasts until
 * the next Update and renderQueue can be changed at run time.
 */
#include "framework/support/settings/RenderQueueOverride.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace UniApplication {

void RenderQueueOverride::Update() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer)
        return;
    const std::shared_ptr<engine::Material> material =
        useSharedMaterial ? renderer->sharedMaterial() : renderer->material();
    if (material && material->renderQueue != renderQueue)
        material->renderQueue = renderQueue;
}

} // namespace UniApplication
