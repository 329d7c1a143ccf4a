/*
 * Acts on the one frame Escape goes down, so holding the key does not repeat the MoveTaskToBack
 * call.
 */
#include "hub/ApplicationQuitOnBackButton.h"

#include "hub/HubServices.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace hub {

void ApplicationQuitOnBackButton::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape))
        return;
    engine::Log("ApplicationQuitOnBackButton : Quit");
    MoveTaskToBack();
}

} // namespace hub
