/*
 * Unless isEditor holds, Awake destroys the whole object, not just this component.
 */
#include "hub/HUDFps.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace hub {

void HUDFps::Awake() {
    if (!engine::Application::isEditor())
        engine::Destroy(gameObject());
}

} // namespace hub
