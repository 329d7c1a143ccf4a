#pragma once
// One button of the themes popup: it stands for a theme and marks itself
// when that theme is selected.
#include "helpers/TemplateEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>

namespace maze_paint {

class ThemeData;

class USelectThemeButton : public engine::Behaviour {
public:
    std::shared_ptr<ThemeData> targetTheme;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::GameObject> selectedImage;
    helpers::TemplateEvent<std::shared_ptr<ThemeData>> onThemeSelectedEvent;

    USelectThemeButton() = default;

    void Start() override;
    void OnButtonClick() { onThemeSelectedEvent.Invoke(targetTheme); }
    void UpdateState(bool isSelected);

private:
    engine::Ref<engine::Button> _button;
};

} // namespace maze_paint
