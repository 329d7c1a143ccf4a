#pragma once
// The play HUD: the gem total and the level progress bar. Created and shown
// by the screen manager, never on the stack.
#include "games/bottle_flip/ui/WindowUI.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace bottle_flip {

class LevelProgressUI;

class GamePlayUI : public WindowUI {
public:
    GamePlayUI() { screenType = EScreenType::GamePlayHUD; }

    // Set in the scene.
    engine::Ref<LevelProgressUI> levelProgress;
    engine::Ref<engine::Text> gemsLabel;

    void OnCreated() override;
    void OnShowBegin() override;

    void UpdateGems();
    void OnAddGems(int amountToAdd) { UpdateGems(); }
    void OnDeductGems(int amountToDeduct) { UpdateGems(); }

private:
    engine::Subscription addSubscription;
    engine::Subscription deductSubscription;
};

} // namespace bottle_flip
