/*
 * Reads the low-end switch once in Awake; a later change of the switch or the fields has no
 * effect.
 */
#include "framework/support/settings/SetApplicationTargetFramerate.h"

#include "framework/support/settings/Quality.h"

#include "engine/core/Application.h"

namespace UniApplication {

void SetApplicationTargetFramerate::Awake() {
    engine::Application::SetTargetFrameRate(Quality::LowEnd() ? lowEndTargetFramerate : highEndTargetFramerate);
}

} // namespace UniApplication
