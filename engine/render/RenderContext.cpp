/*
 * Copies a camera's position, rotation and lens values on construction and uses them to map points
 * to window pixels, scale sizes and light flat colours. Later changes to the camera do not reach
 * the projection of an existing context. RenderSystem sets the light fields after construction and
 * then compares the result of AddToKey with last frame's to see whether the view has changed.
 */
#include "engine/render/RenderContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawKey.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderContext::RenderContext(const Camera& camera, DrawList& list, int view, int screenWidth, int screenHeight)
    : camera(camera), list(list), view(view), position(camera.transform()->position()),
      inverseRotation(Quaternion::Inverse(camera.transform()->rotation())), forward(camera.transform()->forward()),
      ortho(camera.orthographic), nearClip(camera.nearClipPlane), farClip(camera.farClipPlane) {
    const Rect r = camera.pixelRect();
    // The camera's rect counts y from the bottom, `pixels` from the top: on a screen 600 high, a
    // rect at y 0 with height 200 starts at 600 - 200 = 400.
    pixels = Rect(r.x, static_cast<float>(screenHeight) - r.yMax(), r.width, r.height);
    aspectRatio = r.height > 0.0f ? r.width / r.height : 1.0f;
    tanHalf = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    halfHeight = camera.orthographicSize;
    halfWidth = halfHeight * aspectRatio;
}

Vector2 RenderContext::CameraToPixel(const Vector3& local) const {
    float hh = halfHeight;
    if (!ortho) {
        // Keeps z away from zero, with its sign, so that the divisions below stay finite. A point
        // behind the camera still gets a position, but a mirrored one, so callers have to test the
        // depth themselves.
        const float z = std::fabs(local.z) < 1e-6f ? (local.z < 0.0f ? -1e-6f : 1e-6f) : local.z;
        hh = z * tanHalf;
    }
    const float hw = hh * aspectRatio;
    const float vx = 0.5f + local.x / (2.0f * hw);
    const float vy = 0.5f + local.y / (2.0f * hh);
    return {pixels.x + vx * pixels.width, pixels.y + (1.0f - vy) * pixels.height};
}

float RenderContext::PixelsPerUnitAt(float depth) const {
    const float hh = ortho ? halfHeight : std::fabs(depth) * tanHalf;
    // With 600 pixels and an orthographic half height of 5 this is 60 pixels per unit.
    return hh > 0.0f ? pixels.height / (2.0f * hh) : 0.0f;
}

Color RenderContext::Shade(const Color& base, const Vector3& worldNormal) const {
    if (!hasLight)
        return base;
    const float facing = std::max(0.0f, Vector3::Dot(worldNormal.normalized(), -lightDirection));
    const float direct = facing * lightIntensity;
    auto channel = [&](float c, float light) {
        // Only the part above ambient depends on the light: with ambient 0.4, white light and
        // direct 0.5 the factor is 0.4 + 0.6 * 0.5 = 0.7.
        return std::min(1.0f, c * (ambient + (1.0f - ambient) * direct * light));
    };
    return {channel(base.r, lightColor.r), channel(base.g, lightColor.g), channel(base.b, lightColor.b), base.a};
}

// A new context value that renderers read must be added here too, or commands kept from an earlier
// frame would still be replayed after it changed.
void RenderContext::AddToKey(DrawKey& key) const {
    key.Add(static_cast<const void*>(&camera));
    key.Add(view);
    key.Add(list.screenWidth);
    key.Add(list.screenHeight);
    key.AddFloats(position);
    key.AddFloats(inverseRotation);
    key.AddFloats(forward);
    key.Add(ortho);
    key.Add(nearClip);
    key.Add(farClip);
    key.AddFloats(pixels);
    key.Add(halfHeight);
    key.Add(halfWidth);
    key.Add(tanHalf);
    key.Add(aspectRatio);
    key.Add(hasLight);
    key.AddFloats(lightDirection);
    key.AddFloats(lightColor);
    key.Add(lightIntensity);
    key.Add(ambient);
}

} // namespace engine
