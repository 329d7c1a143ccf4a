/*
 * Keeps an orthographic camera matched to the screen so that one world unit covers one pixel,
 * which lets bottle models line up with the interface. On a 1080 by 1920 screen it sits at x 540,
 * y 960 with a size of 960, half the height. LateUpdate repeats the fit, so a resize or rotation
 * is picked up.
 */
#include "games/bottle_flip/ui/UiModelCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace bottle_flip {

void UiModelCamera::LateUpdate() {
    Fit();
}

void UiModelCamera::Fit() {
    if (!thisCamera)
        return;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::Transform* t = thisCamera->transform();
    const engine::Vector3 at(w * 0.5f, h * 0.5f, -DISTANCE);
    if (!(t->position() == at))
        t->SetPosition(at);
    // A height of zero is skipped, as it would give the camera an empty view.
    if (thisCamera->orthographicSize != h * 0.5f && h > 0.0f)
        thisCamera->orthographicSize = h * 0.5f;
}

engine::GameObject* UiModelCamera::Create(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("UiCamera", parent);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->nearClipPlane = 1.0f;
    // The camera stands DISTANCE in front of z = 0, so this range leaves equal depth behind that
    // plane.
    camera->farClipPlane = 2.0f * DISTANCE;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = 1 << engine::LayerMask::NameToLayer("UI");
    camera->drawsOverCanvases = true;
    camera->depth = 10.0f;
    auto* fit = object->AddComponent<UiModelCamera>();
    fit->thisCamera = camera;
    // Fitted at once, so the camera is right before its first LateUpdate.
    fit->Fit();
    return object;
}

} // namespace bottle_flip
