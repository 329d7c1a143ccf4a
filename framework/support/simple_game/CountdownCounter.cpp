#include "framework/support/simple_game/CountdownCounter.h"

#include "framework/support/simple_game/ContinueManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace GameFramework::SimpleGame {

void CountdownCounter::Update() {
    engine::Text* text = textComponent.get();
    ContinueManager* manager = ContinueManager::Instance();
    if (!text || !manager)
        return;
    // An int keeps a slightly negative remainder from showing as "-0".
    const int shown = std::max(0, static_cast<int>(std::ceil(manager->CountdownRemainingTime())));
    text->SetText(std::to_string(shown));
}

} // namespace GameFramework::SimpleGame
