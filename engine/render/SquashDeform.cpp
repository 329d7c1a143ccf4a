/*
 * Reads squash settings from a renderer's property block and applies them to local points. Of()
 * answers an inactive deform when the block has no squash value or that value is 0.
 */
#include "engine/render/SquashDeform.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {

int SquashDeform::SquashId() {
    static const int id = Shader::PropertyToID("_Squash");
    return id;
}

int SquashDeform::RadiusId() {
    static const int id = Shader::PropertyToID("_Radius");
    return id;
}

SquashDeform SquashDeform::Of(const Renderer& renderer) {
    SquashDeform deform;
    if (!renderer.HasPropertyBlock())
        return deform;
    // Reused between calls on a thread; GetPropertyBlock overwrites it before anything is read.
    static thread_local MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    if (!block.HasFloat(SquashId()))
        return deform;
    deform.squash = block.GetFloat(SquashId());
    if (block.HasFloat(RadiusId()))
        deform.radius = block.GetFloat(RadiusId());
    deform.active = deform.squash != 0.0f;
    return deform;
}

Vector3 SquashDeform::Apply(const Vector3& local) const {
    // Kept from turning the mesh inside out, however hard the spring swings.
    const float along = std::max(1.0f - squash, 0.05f);
    const float across = std::max(1.0f + squash * 0.5f, 0.05f);
    // Points at y = -radius stay put, so the shape squashes against its base. With squash 0.4 and
    // radius 0.5, y 0.5 becomes -0.5 + 1 * 0.6 = 0.1, while x and z grow by 1.2.
    return {local.x * across, -radius + (local.y + radius) * along, local.z * across};
}

} // namespace engine
