/*
 * Keeps the HUD's gem label and level numbers current. Both gem streams lead to UpdateGems, which
 * rereads the total from GameData instead of applying the amount; showing the HUD refreshes the
 * level numbers.
 */
#include "games/bottle_flip/ui/GamePlayUI.h"

#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/ui/BottleUIManager.h"
#include "games/bottle_flip/ui/LevelProgressUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace bottle_flip {

void GamePlayUI::OnCreated() {
    GameData& data = GameData::Instance();
    addSubscription = data.OnAddGems.Subscribe([this](int amount) { OnAddGems(amount); });
    deductSubscription = data.OnDeductGems.Subscribe([this](int amount) { OnDeductGems(amount); });
    // Fills the label at once, without waiting for a gem change.
    UpdateGems();
    BottleUIManager* ui = BottleUIManager::Instance();
    // On a narrow screen only the bar's vertical position changes; its x is kept.
    if (ui && ui->IsNarrowScreen() && levelProgress)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(levelProgress->transform()))
            rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, -130.0f));
}

void GamePlayUI::UpdateGems() {
    if (gemsLabel)
        gemsLabel->SetText(std::to_string(GameData::Instance().Gems));
}

void GamePlayUI::OnShowBegin() {
    WindowUI::OnShowBegin();
    if (levelProgress)
        levelProgress->LevelStart();
}

} // namespace bottle_flip
