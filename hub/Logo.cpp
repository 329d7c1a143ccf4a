/*
 * Adds up frame time and loads scene 1 once 4 seconds have passed.
 */
#include "hub/Logo.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace hub {

void Logo::Update() {
    _time += engine::Time::deltaTime();
    if (_time < 4.0f)
        return;
    _time = 0.0f;
    engine::SceneManager::LoadScene(1);
}

} // namespace hub
