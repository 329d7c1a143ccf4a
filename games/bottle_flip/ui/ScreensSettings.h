#pragma once
// The screens' templates, by type. A template is a prefab function: it builds
// the screen's object, inactive, under the parent it is given, with a
// `WindowUI` on its root (the HUD's root carries `GamePlayUI`).
#include "games/bottle_flip/ui/EScreenType.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace bottle_flip {

using ScreenTemplate = std::function<engine::GameObject*(engine::Transform* parent)>;

struct ScreenData {
    EScreenType screenType = EScreenType::MainMenuScreen;
    ScreenTemplate screenTemplate;
};

struct ScreensSettings {
    ScreenTemplate hudTemplate;
    std::vector<ScreenData> screensTemplates;

    // The first entry of that type, if any.
    const ScreenData* Find(EScreenType type) const {
        for (const ScreenData& data : screensTemplates)
            if (data.screenType == type)
                return &data;
        return nullptr;
    }
};

} // namespace bottle_flip
