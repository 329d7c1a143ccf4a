/*
 * Awake only subscribes, and OnEnable draws the first value; a money change also rewrites the text
 * while the component is disabled, since the subscription lasts until OnDestroy.
 */
#include "framework/support/simple_game/MoneyCounter.h"

#include "framework/support/simple_game/MoneyManager.h"

#include <string>

namespace GameFramework::SimpleGame {

void MoneyCounter::Awake() {
    listening = MoneyManager::onMoneyChange.Subscribe([this] { Refresh(); });
}

void MoneyCounter::OnEnable() {
    Refresh();
}

void MoneyCounter::Refresh() {
    if (engine::Text* text = textComponent.get())
        text->SetText(std::to_string(MoneyManager::StoredMoney()));
}

} // namespace GameFramework::SimpleGame
