/*
 * Handles the buttons of the home screen and shows or hides it by its CanvasGroup through
 * SolitairePanel. The handlers that open another screen hide home first, then reach the map and
 * play screens through SoluteSceneManager and the settings through their own instance. Classic
 * also decides whether a game is resumed or dealt afresh.
 */
#include "games/solitaire/shell/SoluteHomeController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/PercentEncoding.h"
#include "engine/ui/CanvasGroup.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/MainSettingController.h"
#include "games/solitaire/shell/MapController.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/SolitairePanel.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "hub/DataGame.h"
#include "hub/HubServices.h"
#include "hub/MyAds.h"

namespace solitaire {

engine::Ref<SoluteHomeController> SoluteHomeController::instance;

namespace {
void ButtonSound() {
    if (AudioController* audio = AudioController::Instance())
        audio->PlayButton(true);
}
} // namespace

std::string SoluteHomeController::MoreLink() {
    // The name is encoded because a space or an ampersand in it would otherwise break the link or
    // split the query.
    return hub::HubConfig::Current().storeSearchPrefix +
           engine::PercentEncoding::Encode(engine::Application::companyName());
}

void SoluteHomeController::Awake() {
    instance = this;
    if (!Alpha)
        Alpha = GetComponent<engine::CanvasGroup>();
}

void SoluteHomeController::ShowHome(bool isplay) {
    // Kept so that the back key can show home again with the same flag.
    isPlayGame = isplay;
    SolitairePanel::Show(Alpha.get(), transform());
}

void SoluteHomeController::HideHome() {
    SolitairePanel::Hide(Alpha.get(), transform());
}

bool SoluteHomeController::InView() const {
    return SolitairePanel::InView(Alpha.get());
}

void SoluteHomeController::OnButtonArcadeClick() {
    ButtonSound();
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (!manager)
        return;
    // The mode changes only when a level is picked: a Classic game in
    // progress survives a look at the map.
    HideHome();
    if (manager->map)
        manager->map->ShowMap();
}

void SoluteHomeController::OnButtonClassisClick() {
    if (hub::MyAds* ads = hub::MyAds::instance.get())
        ads->HideAll();
    ButtonSound();
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (!manager || !manager->playGame)
        return;
    // A negative level marks a Classic game; LoadDataGame reads a saved level the same way.
    manager->CurrentLevel = -1;
    HideHome();
    // Already in Classic, so the game on the table is shown again and nothing is dealt.
    if (manager->m_GameMode == SoluteSceneManager::GameMode::Classis) {
        manager->playGame->ShowPlayGame();
        return;
    }
    // The mode is set before NewGame, so code that runs during the deal already sees Classic.
    manager->m_GameMode = SoluteSceneManager::GameMode::Classis;
    manager->playGame->ShowPlayGame();
    manager->playGame->NewGame();
}

void SoluteHomeController::OnButtonMoreClick() {
    ButtonSound();
    hub::OpenLink(MoreLink());
}

void SoluteHomeController::ButtonSettingClick() {
    ButtonSound();
    HideHome();
    if (MainSettingController* settings = MainSettingController::Instance.get())
        settings->ShowMainSetting(false);
}

void SoluteHomeController::ButtonHomeClick() {
    ButtonSound();
    engine::SceneManager::LoadScene(0);
}

void SoluteHomeController::ButtonBackClick() {
    ButtonSound();
    engine::Application::Quit();
}

} // namespace solitaire
