/*
 * Finds the current engine's hook table and asks its finders for an object's screen rectangle,
 * giving nothing when none of them answers.
 */
#include "app/ScriptHooks.h"

#include "engine/core/Engine.h"

namespace app {

ScriptHooks& ScriptHooks::Current() {
    return engine::Engine::Current().System<ScriptHooks>();
}

std::optional<engine::Rect> ScriptHooks::FindScreenRect(engine::GameObject& object) const {
    for (const ScreenRectFinder& finder : finders)
        if (std::optional<engine::Rect> rect = finder(object))
            return rect;
    return std::nullopt;
}

} // namespace app
