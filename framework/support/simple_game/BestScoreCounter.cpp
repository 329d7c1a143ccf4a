/*
 * Subscribes in Start and draws at once; OnEnable redraws only on re-enabling, because the first
 * OnEnable comes before Start, while started is still false.
 */
#include "framework/support/simple_game/BestScoreCounter.h"

#include "framework/support/simple_game/ScoreManager.h"

#include <string>

namespace GameFramework::SimpleGame {

void BestScoreCounter::Start() {
    started = true;
    listening = ScoreManager::onBestScoreChange.Subscribe([this] { Refresh(); });
    Refresh();
}

void BestScoreCounter::OnEnable() {
    if (started)
        Refresh();
}

void BestScoreCounter::Refresh() {
    if (engine::Text* text = textComponent.get())
        text->SetText(std::to_string(ScoreManager::StoredBestScore()));
}

} // namespace GameFramework::SimpleGame
