#pragma once
// The root of a UI tree. A screen-space canvas covers the screen: its rect is
// the screen size divided by the scale factor (set by a CanvasScaler). In
// overlay mode canvas space is screen pixels (origin bottom left) and the
// canvas draws after every camera but those that draw over the canvases
// (`Camera::drawsOverCanvases`); in camera mode it sits planeDistance in
// front of its camera, scaled to fill the view (overlay when the camera is
// missing); in world space it is placed by its own transform and seen
// through its camera (or the main camera).
//
// Draw order: world and camera canvases first, then overlay canvases, then the
// cameras that draw over them; within
// each, lower sortingOrder first, then creation order; inside a canvas, the
// hierarchy in sibling order (later siblings draw on top).
#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMarks.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    Canvas();
    Canvas(const Canvas& other);

    RenderMode renderMode() const { return renderModeValue; }
    void SetRenderMode(RenderMode value) { CanvasMarks::Set(renderModeValue, value); }
    int sortingOrder() const { return sortingOrderValue; }
    void SetSortingOrder(int value) { CanvasMarks::Set(sortingOrderValue, value); }
    // Camera mode: the camera; world space: the camera that sees it (the
    // main camera when empty).
    const Ref<Camera>& worldCamera() const { return worldCameraValue; }
    void SetWorldCamera(const Ref<Camera>& value) { CanvasMarks::Set(worldCameraValue, value); }
    float planeDistance() const { return planeDistanceValue; }
    void SetPlaneDistance(float value) { CanvasMarks::Set(planeDistanceValue, value); }
    // Canvas units to screen pixels; a CanvasScaler drives it.
    float scaleFactor() const { return scaleFactorValue; }
    void SetScaleFactor(float value) { CanvasMarks::Set(scaleFactorValue, value); }
    // Reference pixels per unit for sprites shown by images on this canvas.
    float referencePixelsPerUnit() const { return referencePixelsPerUnitValue; }
    void SetReferencePixelsPerUnit(float value) { CanvasMarks::Set(referencePixelsPerUnitValue, value); }

    bool isRootCanvas() const;
    // The top-most canvas above (or this one).
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The camera events and drawing go through: null for overlay canvases
    // (and camera canvases without a camera).
    Camera* EventCamera() const;
    // Whether canvas space maps straight to screen pixels.
    bool IsOverlay() const;

    // Runs the UI layout pass on every canvas now.
    static void ForceUpdateCanvases();

    // Places a root screen-space canvas over a screen of this size.
    void FitToScreen(Vector2 screenSize);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasSystem;
    long long creationOrder = 0;
    RenderMode renderModeValue = RenderMode::ScreenSpaceOverlay;
    int sortingOrderValue = 0;
    Ref<Camera> worldCameraValue;
    float planeDistanceValue = 100.0f;
    float scaleFactorValue = 1.0f;
    float referencePixelsPerUnitValue = 100.0f;
};

} // namespace engine
