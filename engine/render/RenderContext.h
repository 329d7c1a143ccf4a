#pragma once
// What a renderer needs to add itself to the draw list for one camera:
// projection to window pixels (top-left origin), pixel scale at a depth and
// the light for flat shading.
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
struct DrawKey;

class RenderContext {
public:
    RenderContext(const Camera& camera, DrawList& list, int view, int screenWidth, int screenHeight);

    const Camera& camera;
    DrawList& list;
    int view;

    // Camera space: x right, y up, z forward.
    Vector3 ToCamera(const Vector3& world) const { return inverseRotation * (world - position); }
    // Camera space to window pixels (top-left origin).
    Vector2 CameraToPixel(const Vector3& local) const;
    Vector2 WorldToPixel(const Vector3& world) const { return CameraToPixel(ToCamera(world)); }
    float PixelsPerUnitAt(float depth) const;
    bool orthographic() const { return ortho; }
    float nearPlane() const { return nearClip; }
    float farPlane() const { return farClip; }
    const Vector3& cameraPosition() const { return position; }
    const Vector3& cameraForward() const { return forward; }

    // Light for flat shading; set by the render system.
    bool hasLight = false;
    Vector3 lightDirection{0, -1, 0};
    Color lightColor = Color::white();
    float lightIntensity = 1.0f;
    float ambient = 0.4f;
    // `base` lit by the light for a face with this world normal.
    Color Shade(const Color& base, const Vector3& worldNormal) const;
    // Appends what renderers read from the context (camera, light, view,
    // screen size) to a renderer's draw key.
    void AddToKey(DrawKey& key) const;

private:
    Vector3 position;
    Quaternion inverseRotation;
    Vector3 forward;
    bool ortho;
    float nearClip;
    float farClip;
    Rect pixels; // top-left origin
    float halfHeight = 1.0f;
    float halfWidth = 1.0f;
    float tanHalf = 1.0f;
    float aspectRatio = 1.0f;
};

} // namespace engine
