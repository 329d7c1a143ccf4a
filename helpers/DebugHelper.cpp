/*
 * Combines the engine's development flag with a choice stored by the game. SetDebugBuild(false)
 * has no effect in a development build, and without any call other builds answer false.
 */
#include "helpers/DebugHelper.h"

#include "engine/core/Application.h"

namespace helpers {

bool DebugHelper::_inited = false;
bool DebugHelper::_isDebugBuild = false;

void DebugHelper::SetDebugBuild(bool isDebug) {
    _inited = true;
    _isDebugBuild = isDebug;
}

bool DebugHelper::isDebugBuild() {
    if (engine::Application::isDevelopmentBuild())
        return true;
    return _inited && _isDebugBuild;
}

} // namespace helpers
