/*
 * Fills the two level labels once, in Start, from the world manager's current level; without a
 * manager they keep their text.
 */
#include "games/maze_paint/screens/UScore.h"

#include "games/maze_paint/levels/WorldManager.h"

#include <string>

namespace maze_paint {

void UScore::Start() {
    if (!WorldManager::HasInstance())
        return;
    _worldManager = WorldManager::GetInstance();
    scoreSubscription = _worldManager->scoreChangedEvent.Subscribe([this] { DisplayScore(); });
    // Wide enough for the last level's successor.
    const long long level = _worldManager->CurrentLevel();
    // The level counts from zero here: a current level of 4 shows "5", and "6" as the next.
    if (levelCurrent)
        levelCurrent->SetText(std::to_string(level + 1));
    if (levelNext)
        levelNext->SetText(std::to_string(level + 2));
}

} // namespace maze_paint
