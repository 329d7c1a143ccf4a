/*
 * Draws the running score in OnEnable and on each score change, taking 0 when there is no
 * ScoreManager.
 */
#include "framework/support/simple_game/ScoreCounter.h"

#include "framework/support/simple_game/ScoreManager.h"

#include <string>

namespace GameFramework::SimpleGame {

void ScoreCounter::Awake() {
    listening = ScoreManager::onScoreChange.Subscribe([this] { Refresh(); });
}

void ScoreCounter::OnEnable() {
    Refresh();
}

void ScoreCounter::Refresh() {
    engine::Text* text = textComponent.get();
    if (!text)
        return;
    ScoreManager* manager = ScoreManager::Instance();
    const int score = manager ? manager->Score() : 0;
    if (score <= 0 && hideZeroScore) {
        text->SetEnabled(false);
        return;
    }
    // Needed once the score rises above 0 again, since the hiding branch left the text disabled.
    text->SetEnabled(true);
    text->SetText(std::to_string(score));
}

} // namespace GameFramework::SimpleGame
