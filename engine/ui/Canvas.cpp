/*
 * Finds the root of nested canvases, picks the camera a canvas is seen through, and places a
 * screen-space canvas over the screen. Nested canvases defer to their root, whose render mode and
 * camera decide the event camera. Enabling registers a canvas with CanvasSystem and disabling
 * takes it out again.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Exact comparison without a tolerance, so even a tiny change is applied; Vector2 arguments
// convert to Vector3.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

Canvas::Canvas() {
    SetReceivesFrameCallbacks(false);
}
// The copy keeps the default creationOrder instead of taking over the other canvas's place.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other), renderModeValue(other.renderMode()), sortingOrderValue(other.sortingOrder()),
      worldCameraValue(other.worldCamera()), planeDistanceValue(other.planeDistance()),
      scaleFactorValue(other.scaleFactor()), referencePixelsPerUnitValue(other.referencePixelsPerUnit()) {
    SetReceivesFrameCallbacks(false);
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

// Walks the whole parent chain and keeps the last hit, so a disabled canvas in between is skipped
// rather than ending the search. With no enabled canvas above, the answer is this one, even if it
// is disabled itself.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* above = static_cast<Canvas*>(ComponentKinds::First(*t->gameObject(), ComponentKinds::CANVAS));
            above && above->enabled())
            root = above;
    return root;
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::From(transform());
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode()) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->worldCamera().get();
    case RenderMode::WorldSpace:
        return root->worldCamera() ? root->worldCamera().get() : Camera::main();
    }
    return nullptr;
}

bool Canvas::IsOverlay() const {
    return EventCamera() == nullptr;
}

void Canvas::ForceUpdateCanvases() {
    CanvasSystem::Get().UpdateLayout();
}

void Canvas::FitToScreen(Vector2 screenSize) {
    RectTransform* rt = rectTransform();
    if (!rt || renderModeValue == RenderMode::WorldSpace || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return;
    float scale = scaleFactorValue > 0.0f ? scaleFactorValue : 1.0f;
    Vector3 position{screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f};
    Quaternion rotation = Quaternion::identity();
    float worldScale = scale;
    if (Camera* camera = renderModeValue == RenderMode::ScreenSpaceCamera ? worldCameraValue.get() : nullptr) {
        Transform* view = camera->transform();
        position = view->position() + view->forward() * planeDistanceValue;
        rotation = view->rotation();
        // At the plane the view is twice the half height tall, spread over screenSize.y pixels.
        // With half height 5, a screen 1000 high and scale 2 this gives 0.02; the rect is 500
        // units tall, and 500 * 0.02 is the full view height of 10.
        worldScale = scale * 2.0f * camera->HalfHeightAt(planeDistanceValue) / screenSize.y;
    }
    // Each setter runs only when its value differs, so a canvas that already fits is left
    // untouched.
    if (!Same(rt->anchorMin(), Vector2::zero()))
        rt->SetAnchorMin(Vector2::zero());
    if (!Same(rt->anchorMax(), Vector2::zero()))
        rt->SetAnchorMax(Vector2::zero());
    if (!Same(rt->pivot(), Vector2{0.5f, 0.5f}))
        rt->SetPivot({0.5f, 0.5f});
    Vector2 size = screenSize / scale;
    if (!Same(rt->sizeDelta(), size))
        rt->SetSizeDelta(size);
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Divides the parent's scale out, so that the wanted world scale remains: 2 under a parent
    // scaled by 4 becomes 0.5. An axis the parent scales to zero keeps the undivided value.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    Vector3 localScale{divide(worldScale, parentScale.x), divide(worldScale, parentScale.y),
                       divide(worldScale, parentScale.z)};
    if (!Same(rt->localScale(), localScale))
        rt->SetLocalScale(localScale);
    if (!(rt->rotation() == rotation))
        rt->SetRotation(rotation);
    if (!(rt->position() == position))
        rt->SetPosition(position);
}

void Canvas::OnEnable() {
    // Changes of the canvas's own object count even when it is no rect.
    transform()->SetUiNode();
    CanvasSystem::Get().Register(this);
}
void Canvas::OnDisable() {
    // Find() can come back empty, and then there is nothing to unregister from.
    if (CanvasSystem* system = CanvasSystem::Find())
        system->Unregister(this);
}

} // namespace engine
