/*
 * Keeps the marked theme, SelectedTheme, apart from the one DataManager reports as current. A
 * button event marks a theme and redraws the buttons, then either loads it or closes the popup
 * through Display. OnStart seeds the mark with the current theme, so an untouched popup closes
 * without a load.
 */
#include "games/maze_paint/screens/UThemesScreen.h"

#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/screens/USelectThemeButton.h"

namespace maze_paint {
namespace {
std::shared_ptr<ThemeData> Current() {
    return DataManager::HasInstance() ? DataManager::GetInstance()->CurrentTheme() : nullptr;
}
} // namespace

void UThemesScreen::OnStart() {
    engine::Ref<UThemesScreen> self = this;
    for (const auto& button : selectThemeButtons)
        if (button)
            button->onThemeSelectedEvent.AddListener([self](std::shared_ptr<ThemeData> theme) {
                if (self)
                    self->OnThemeSelected(theme);
            });
    SelectedTheme = Current();
    UpdateUI();
}

void UThemesScreen::UpdateUI() {
    for (const auto& button : selectThemeButtons)
        if (button)
            button->UpdateState(button->targetTheme == SelectedTheme);
}

void UThemesScreen::OnThemeSelected(const std::shared_ptr<ThemeData>& newTheme) {
    SelectedTheme = newTheme;
    UpdateUI();
    if (newTheme != Current())
        DataManager::GetInstance()->LoadTheme(newTheme);
    else
        Display(false);
}

void UThemesScreen::Display(bool isOn) {
    // When OnThemeSelected calls in here the mark already equals the current theme, so this test
    // fails and the popup really closes.
    if (!isOn && SelectedTheme && SelectedTheme != Current()) {
        DataManager::GetInstance()->LoadTheme(SelectedTheme);
        return;
    }
    UAnimatedPopup::Display(isOn);
    _isDisplaying = isOn; // a themes popup may be closed at once
}

} // namespace maze_paint
