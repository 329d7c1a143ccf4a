/*
 * Each late update, copies the live virtual camera's pose and lens onto the Camera of the same
 * object. With no live camera, the Camera keeps its last values.
 */
#include "engine/lib/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/lib/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraBrain::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera)
        return;
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        // Forgetting the camera makes the next live one count as new, even if it is the same one.
        active.reset();
        return;
    }
    // Cut must run before UpdateState.
    if (active.get() != live)
        live->Cut();
    active = live;
    const CameraState state = live->UpdateState(Time::deltaTime(), camera->aspect(), camera->orthographic);
    camera->transform()->SetPositionAndRotation(state.position, state.rotation);
    camera->fieldOfView = state.lens.fieldOfView;
    camera->orthographicSize = state.lens.orthographicSize;
    camera->nearClipPlane = state.lens.nearClipPlane;
    camera->farClipPlane = state.lens.farClipPlane;
}

} // namespace engine
