#pragma once
// The themes popup: choosing the current theme closes it; choosing another,
// or closing it with another marked, reloads the scene in that theme.
#include "games/maze_paint/screens/UAnimatedPopup.h"

#include <memory>
#include <vector>

namespace maze_paint {

class ThemeData;
class USelectThemeButton;

class UThemesScreen : public UAnimatedPopup {
public:
    std::shared_ptr<ThemeData> SelectedTheme;
    std::vector<engine::Ref<USelectThemeButton>> selectThemeButtons;

    void Display(bool isOn) override;
    void OnThemeSelected(const std::shared_ptr<ThemeData>& newTheme);
    void UpdateUI();

protected:
    void OnStart() override;
};

} // namespace maze_paint
