/*
 * Drives the settings panel: each press changes a setting through its manager and then repaints
 * the switches from what the manager reports. The panel remembers whether it was opened from a
 * game and passes that on to the choosers and to Back. It also sets the listener volume, so
 * showing the panel brings the volume in line with the sound setting.
 */
#include "games/solitaire/shell/MainSettingController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/ChooserController.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/SolitairePanel.h"
#include "games/solitaire/shell/SoluteHomeController.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "games/solitaire/shell/SoluteSoundManager.h"
#include "hub/HubUi.h"

namespace solitaire {

engine::Ref<MainSettingController> MainSettingController::Instance;

namespace {
void ButtonSound() {
    if (AudioController* audio = AudioController::Instance())
        audio->PlayButton(true);
}
// Read once when the program initialises its globals; later repaints reuse this colour.
const engine::Color ON = hub::ui::Accent();
const engine::Color OFF(0.3f, 0.3f, 0.35f, 1.0f);
} // namespace

void MainSettingController::Awake() {
    Instance = this;
}

void MainSettingController::ShowMainSetting(bool isplaygame) {
    IsPlayGame = isplaygame;
    SolitairePanel::Show(MainSetting.get(), transform());
    CheckSound();
    CheckUiModeKlondike();
}

// Gives Hide an explicit vector (5000, 0), where the other panels rely on the two-argument call.
void MainSettingController::HideMainSetting() {
    SolitairePanel::Hide(MainSetting.get(), transform(), engine::Vector2(HIDDEN_X, 0));
}

bool MainSettingController::InView() const {
    return SolitairePanel::InView(MainSetting.get());
}

void MainSettingController::CheckSound() {
    // Without a sound manager the sound counts as on.
    bool on = !SoluteSoundManager::instance || SoluteSoundManager::instance->IsOnAudio();
    if (SoundBtn)
        SoundBtn->SetColor(on ? ON : OFF);
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void MainSettingController::CheckUiModeKlondike() {
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    // Mode 1 is draw one and any other value counts as draw three, the same split
    // PlayGameController::NewGame uses when it sets the draw mode for a deal.
    bool one = !manager || manager->GetGameMode() == 1;
    if (OneDrawKlon)
        OneDrawKlon->SetColor(one ? ON : OFF);
    if (ThreeDrawKlon)
        ThreeDrawKlon->SetColor(one ? OFF : ON);
}

void MainSettingController::OnSoundClick() {
    ButtonSound();
    if (SoluteSoundManager* sound = SoluteSoundManager::instance.get())
        sound->OnOffSound();
    // Has to follow the toggle, since it reads the new state for both the button colour and the
    // volume.
    CheckSound();
}

void MainSettingController::ChangeDrawModeKlondike(int mode) {
    ButtonSound();
    if (SoluteSceneManager* manager = SoluteSceneManager::instance.get())
        manager->SetGameMode(mode);
    CheckUiModeKlondike();
}

// The sounds argument is how many times the click is started at once, not a clip index. The
// chooser gets the origin flag and returns it through ShowMainSetting.
void MainSettingController::OpenChooser(ChooserController* chooser, int sounds) {
    for (int i = 0; i < sounds; ++i)
        ButtonSound();
    HideMainSetting();
    if (chooser)
        chooser->Show(IsPlayGame);
}

void MainSettingController::OnCardPackClick() {
    OpenChooser(cardPack.get(), 2);
}

void MainSettingController::OnCardFaceClick() {
    OpenChooser(cardFace.get(), 1);
}

void MainSettingController::OnBackGroundClick() {
    OpenChooser(backGround.get(), 2);
}

void MainSettingController::OnBackClick() {
    ButtonSound();
    HideMainSetting();
    if (SoluteSceneManager* manager = SoluteSceneManager::instance.get())
        manager->ShowPlayOrHome(IsPlayGame);
}

} // namespace solitaire
