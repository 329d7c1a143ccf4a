#pragma once
// A view of the scene: orthographic (orthographicSize = half the view
// height in units) or perspective (fieldOfView = vertical degrees). The
// camera looks along its transform's forward (+z) with its up as screen up.
//
// Screen points are pixels with the origin at the bottom left; viewport
// points run 0..1 over the camera's rect; z in a screen or viewport point is
// the distance along the camera's forward.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, by depth (then creation).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int cullingMask = ~0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    // Normalised viewport on the screen (bottom-left origin).
    Rect rect{0, 0, 1, 1};
    // Drawn after the overlay canvases instead of before them, so what it
    // sees shows in front of the interface (models and effects on an
    // interface layer). Such a camera usually keeps to its own layers in
    // cullingMask and clears Depth or Nothing, leaving the frame under it.
    bool drawsOverCanvases = false;

    // The viewport in screen pixels (bottom-left origin).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World -> camera space (x right, y up, z forward; scale ignored).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Vector3 WorldToCameraPoint(const Vector3& world) const;
    Vector3 CameraToWorldPoint(const Vector3& local) const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, normalised.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Half the view height in units at a distance along forward.
    float HalfHeightAt(float distance) const;
    // Screen pixels per world unit at a distance along forward.
    float PixelsPerUnitAt(float distance) const;

    void OnEnable() override;

private:
    bool registered = false;
    friend class RenderSystem;
};

} // namespace engine
