/*
 * Chooses between two theme colours for the graphic on the same object. Start finds the graphic
 * and the world manager and leaves the rest to Init, which runs through the game launch callback,
 * subscribes to dark mode and colours for the first time. Later level ends and dark-mode changes
 * lead back to UpdateColors.
 */
#include "games/maze_paint/screens/UColorizer.h"

#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/levels/WorldManager.h"
#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/themes/ThemeMaterials.h"

namespace maze_paint {

void UColorizer::Start() {
    _graphic = GetComponent<engine::Graphic>();
    if (!WorldManager::HasInstance())
        return;
    _worldManager = WorldManager::GetInstance();
    engine::Ref<UColorizer> self = this;
    _worldManager->FireOnGameLaunch([self] {
        if (self)
            self->Init();
    });
    // A level end that comes before Init changes nothing, because UpdateColors returns while
    // _worldColorManager is still null.
    levelEndSubscription = _worldManager->OnLevelEndEvent.Subscribe([this](bool) { UpdateColors(); });
}

void UColorizer::Init() {
    if (ThemeMaterials::HasInstance())
        _worldColorManager = ThemeMaterials::GetInstance();
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    // Ends with this component: the account is kept across scenes.
    darkModeSubscription = _playerAccount->IsDarkModeOn().OnValueChangedEvent.Subscribe([this] { UpdateColors(); });
    UpdateColors();
}

void UColorizer::UpdateColors() {
    if (!_graphic || !_worldColorManager || !_worldManager)
        return;
    auto theme = DataManager::HasInstance() ? DataManager::GetInstance()->CurrentTheme() : nullptr;
    // All three conditions must hold: a lost level, a missing theme or a theme without the victory
    // animation keeps the light colour.
    const bool dark = _worldManager->IsGameWin() && theme && theme->VictoryColorAnimation;
    _graphic->SetColor(dark ? _worldColorManager->uiColorDark : _worldColorManager->uiColorLight);
}

} // namespace maze_paint
