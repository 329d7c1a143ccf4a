/*
 * Converts points between world, camera, viewport and screen space, and builds rays through the
 * pointer. World points go through the transform's position and rotation into camera space, where
 * z is the distance in front of the camera. HalfHeightAt gives the half-size of the view at that
 * distance, which scales x and y to a viewport running from 0 to 1; pixelRect then maps the
 * viewport to pixels. The z value stays a camera distance throughout, so the reverse conversions
 * need it. RenderSystem keeps the camera list and picks the main one.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps projections finite for points on the camera plane.
constexpr float MIN_DEPTH = 1e-6f;

// Keeps the sign, so a point just behind the camera stays behind it; exactly zero counts as in
// front.
float SafeDepth(float z) {
    if (std::fabs(z) >= MIN_DEPTH)
        return z;
    return z < 0.0f ? -MIN_DEPTH : MIN_DEPTH;
}

} // namespace

Camera::Camera() {
    SetReceivesFrameCallbacks(false);
}
Camera::Camera(const Camera& other)
    : Behaviour(other), orthographic(other.orthographic), orthographicSize(other.orthographicSize),
      fieldOfView(other.fieldOfView), nearClipPlane(other.nearClipPlane), farClipPlane(other.farClipPlane),
      depth(other.depth), cullingMask(other.cullingMask), clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor), rect(other.rect), drawsOverCanvases(other.drawsOverCanvases) {
    SetReceivesFrameCallbacks(false);
}

Camera* Camera::main() {
    return RenderSystem::Get().MainCamera();
}
std::vector<Camera*> Camera::allCameras() {
    return RenderSystem::Get().Cameras();
}

void Camera::OnEnable() {
    RenderSystem::Get().Add(this);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Clamps the edges, not the size, so a rect partly off screen shrinks: x from -0.5 to 0.5 on
    // an 800 pixel screen covers 0 to 400.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Unit scale on purpose: the transform's scale must not change view distances.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Vector3 Camera::WorldToCameraPoint(const Vector3& world) const {
    return Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
}

Vector3 Camera::CameraToWorldPoint(const Vector3& local) const {
    return transform()->position() + transform()->rotation() * local;
}

// Half the visible height in world units. A 60 degree view at distance 10 gives 10 * tan(30),
// about 5.77; an orthographic camera ignores the distance.
float Camera::HalfHeightAt(float distance) const {
    if (orthographic)
        return orthographicSize;
    return distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

float Camera::PixelsPerUnitAt(float distance) const {
    const float half = HalfHeightAt(distance);
    // An orthographic size of 5 on a 1000 pixel high view gives 100 pixels per unit. A zero height
    // at this distance yields 0 instead of a division by zero.
    return std::fabs(half) > 0.0f ? pixelRect().height / (2.0f * std::fabs(half)) : 0.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 p = WorldToCameraPoint(world);
    const float halfH = HalfHeightAt(orthographic ? 1.0f : SafeDepth(p.z));
    const float halfW = halfH * aspect();
    // Returns the unadjusted depth, so callers can tell a point behind the camera by its negative
    // z.
    return {0.5f + p.x / (2.0f * halfW), 0.5f + p.y / (2.0f * halfH), p.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // For a perspective camera, z = 0 gives zero extent, so every viewport point lands on the
    // camera's position.
    const float halfH = HalfHeightAt(viewport.z);
    const float halfW = halfH * aspect();
    const Vector3 local((viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z);
    return CameraToWorldPoint(local);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    // Offsets by the view's own corner: with a view from x 400 to 800, screen x 600 becomes 0.5.
    // An empty view gives 0.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The ray starts on the near plane, so hit distances count from there, not from the camera.
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic)
        return Ray(onNear, transform()->forward());
    // Perspective rays fan out from the camera's position, which needs a nonzero near plane to
    // give a direction.
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

} // namespace engine
