/*
 * Drives a settings panel for sound, draw mode and card back. Each click changes the state held by
 * a manager object and then repaints the controls from that state, so the panel keeps no copy of
 * the settings. The one thing it remembers is IsPlayGame, set on showing and passed on when the
 * panel closes towards the chooser or back.
 */
#include "games/solitaire/shell/SettingController.h"

#include "engine/ui/Image.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/ChooserController.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/SolitairePanel.h"
#include "games/solitaire/shell/SoluteHomeController.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "games/solitaire/shell/SoluteSoundManager.h"
#include "games/solitaire/table/CardArt.h"
#include "hub/HubUi.h"

namespace solitaire {

namespace {
void ButtonSound() {
    if (AudioController* audio = AudioController::Instance())
        audio->PlayButton(true);
}
const engine::Color OFF(0.3f, 0.3f, 0.35f, 1.0f);
} // namespace

void SettingController::ShowSetting(bool isPlayGame) {
    IsPlayGame = isPlayGame;
    SolitairePanel::Show(Setting.get(), transform());
    CheckCardBack();
    CheckSound();
}

void SettingController::HideSetting() {
    SolitairePanel::Hide(Setting.get(), transform());
}

// A missing sound manager counts as sound on. The same value sets the button colour and, inverted,
// the mute, so the two cannot disagree.
void SettingController::CheckSound() {
    bool on = !SoluteSoundManager::instance || SoluteSoundManager::instance->IsOnAudio();
    if (SoundBtn)
        SoundBtn->SetColor(on ? hub::ui::Accent() : OFF);
    if (AudioController* audio = AudioController::Instance())
        audio->Mute(!on);
}

// Without a manager back 0 is shown; an index outside 0 to BACKS - 1 leaves the picture unchanged.
void SettingController::CheckCardBack() {
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    int back = manager ? manager->GetCardBack() : 0;
    if (CardBackImg && back >= 0 && back < CardArt::BACKS)
        CardBackImg->SetSprite(CardArt::Get().backs[back]);
}

// The click is requested before the toggle, and CheckSound must come last because it reads the new
// state.
void SettingController::OnSoundClick() {
    ButtonSound();
    OnSettingSound();
    CheckSound();
}

void SettingController::OnSettingSound() {
    if (SoluteSoundManager* sound = SoluteSoundManager::instance.get())
        sound->OnOffSound();
}

void SettingController::SettingMode(bool isOneMode) {
    ButtonSound();
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (manager)
        manager->SetGameMode(isOneMode ? 1 : 3);
    // The mode is read back from the manager instead of taken from the argument, so the highlight
    // shows what was stored. With no manager, Draw 1 is highlighted whichever button was pressed.
    bool one = !manager || manager->GetGameMode() == 1;
    if (OneDraw)
        OneDraw->SetColor(one ? hub::ui::Accent() : OFF);
    if (ThreeDraw)
        ThreeDraw->SetColor(one ? OFF : hub::ui::Accent());
}

void SettingController::OnCardPacksClick() {
    ButtonSound();
    HideSetting();
    if (cardPack)
        cardPack->Show(IsPlayGame);
}

void SettingController::OnBackClick() {
    ButtonSound();
    HideSetting();
    if (SoluteSceneManager* manager = SoluteSceneManager::instance.get())
        manager->ShowPlayOrHome(IsPlayGame);
}

} // namespace solitaire
