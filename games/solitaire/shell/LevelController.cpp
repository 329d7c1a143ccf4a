/*
 * Fills one level button of the arcade map from its record and starts or resumes that level on a
 * tap. A tap on a locked level gives the click sound and nothing more.
 */
#include "games/solitaire/shell/LevelController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/MapController.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "hub/MyAds.h"

namespace solitaire {

// The index is zero-based across all maps and the label is one higher: index 44 shows 45. With
// Star at 2, the first two star images are opaque and the third is transparent.
void LevelController::InitData(const MapData& record, int index) {
    Level = index;
    mapData = record;
    Star = record.Star;
    IsLock = record.IsLock;
    gameObject()->name = "Level" + std::to_string(index + 1);
    if (LevelText)
        LevelText->SetText(std::to_string(index + 1));
    for (int i = 0; i < 3; ++i)
        if (StarList[i])
            StarList[i]->SetColor(engine::Color(1, 1, 1, i < Star ? 1.0f : 0.0f));
    if (Block)
        Block->SetColor(IsLock ? engine::Color(137 / 255.0f, 137 / 255.0f, 137 / 255.0f, 1.0f)
                               : engine::Color(137 / 255.0f, 137 / 255.0f, 137 / 255.0f, 0.0f));
}

void LevelController::OnThisLevelClick() {
    if (AudioController* audio = AudioController::Instance())
        audio->PlayButton(true);
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (IsLock || !manager)
        return;
    // As Classic does: the middle-right tile would sit over the table.
    if (hub::MyAds* ads = hub::MyAds::instance.get())
        ads->HideAll();
    if (manager->map)
        manager->map->HideMap();
    if (manager->playGame)
        manager->playGame->ShowPlayGame();
    // Mode and level must be set before NewGame, which builds the level text from both.
    manager->m_GameMode = SoluteSceneManager::GameMode::Arcade;
    if (manager->CurrentLevel != Level) {
        manager->CurrentLevel = Level;
        if (manager->playGame)
            manager->playGame->NewGame();
    }
    // A copy of the record; PlayGameController::SaveGame later writes the stars and score of the
    // win into it.
    manager->CurrentMapData = mapData;
}

} // namespace solitaire
