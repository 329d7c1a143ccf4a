/*
 * Writes the level info's NumHuman into the label, which keeps its text when there is no world
 * manager.
 */
#include "games/maze_paint/screens/UCurrentLevel.h"

#include "games/maze_paint/levels/WorldManager.h"

namespace maze_paint {

void UCurrentLevel::DisplayScore() {
    if (scoreText && WorldManager::HasInstance())
        scoreText->SetText("Level " + std::to_string(WorldManager::GetInstance()->LevelInfo()->NumHuman));
}

} // namespace maze_paint
