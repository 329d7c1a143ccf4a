/*
 * Shows and hides the title panel and leads from it to the home screen or the settings. Each
 * button hides this panel before the next one is shown.
 */
#include "games/solitaire/shell/MainMenuController.h"

#include "games/solitaire/shell/MainSettingController.h"
#include "games/solitaire/shell/SolitairePanel.h"
#include "games/solitaire/shell/SoluteHomeController.h"

namespace solitaire {

void MainMenuController::ShowHome() {
    SolitairePanel::Show(HomeMenu.get(), transform());
}

void MainMenuController::HideHome() {
    SolitairePanel::Hide(HomeMenu.get(), transform());
}

void MainMenuController::OnStartGameClick() {
    HideHome();
    if (SoluteHomeController* home = SoluteHomeController::instance.get())
        home->ShowHome(false);
}

// The false is kept by the settings panel as its origin, so its Back button does not ask for the
// game screen.
void MainMenuController::OnSettingClick() {
    HideHome();
    if (MainSettingController* settings = MainSettingController::Instance.get())
        settings->ShowMainSetting(false);
}

} // namespace solitaire
