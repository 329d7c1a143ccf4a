#include "games/maze_paint/screens/URate.h"

#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "hub/MyRate.h"

namespace maze_paint {

void URate::Start() {
    if (WorldManager::HasInstance())
        levelEndSubscription =
            WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([this](bool victory) { OnLevelEndEvent(victory); });
}

void URate::OnLevelEndEvent(bool victory) {
    if (!victory || !GameConfig::HasInstance())
        return;
    // The stored level is already advanced: it is the won level's number.
    int level = PlayerAccount::GetOrCreateInstance()->CurrentLevel().Value();
    if (!GameConfig::GetInstance()->IsRatePopupLevel(level))
        return;
    engine::Log("Request review");
    if (hub::MyRate::instance)
        hub::MyRate::instance->Show();
}

} // namespace maze_paint
