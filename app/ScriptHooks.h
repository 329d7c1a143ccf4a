#pragma once
// What the script runner asks of other modules, filled in by them at start-up
// (see InstallScriptHooks in SceneRegistry.cpp): modules answer for the
// objects they know (the UI for its rect transforms) and for the `ads`
// command (the advertising stand-in). One table per engine, so tests start
// with an empty one.
#include "engine/core/EngineSystem.h"
#include "engine/core/Rect.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace app {

class ScriptHooks : public engine::EngineSystem {
public:
    // The object's rectangle on screen in pixels, origin bottom-left, or
    // nothing when the finder does not know the object.
    using ScreenRectFinder = std::function<std::optional<engine::Rect>(engine::GameObject&)>;
    // Runs an `ads` action ("fill", "nofill", "reward", "close"); returns an
    // error message, empty on success.
    using AdsHandler = std::function<std::string(const std::string& action)>;

    static ScriptHooks& Current();

    void AddScreenRectFinder(ScreenRectFinder finder) { finders.push_back(std::move(finder)); }
    // Finders in the order they were added; the first answer wins.
    std::optional<engine::Rect> FindScreenRect(engine::GameObject& object) const;

    void SetAdsHandler(AdsHandler handler) { ads = std::move(handler); }
    const AdsHandler& Ads() const { return ads; }

private:
    std::vector<ScreenRectFinder> finders;
    AdsHandler ads;
};

} // namespace app
