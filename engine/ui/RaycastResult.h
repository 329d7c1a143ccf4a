#pragma once
// One UI element under a screen point, as the event system's raycast finds it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Ref<Camera> camera;
    Vector2 screenPosition;
    // Larger is nearer the front.
    int sortingOrder = 0;
    int depth = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
    Camera* eventCamera() const { return camera.get(); }
    void Clear() { *this = RaycastResult{}; }
};

} // namespace engine
