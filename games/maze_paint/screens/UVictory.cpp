/*
 * A won level starts a chain of delayed steps from OnGameEndedEvent through DisplayVictory, and
 * _restartEnabled is the gate that decides whether a press leads on.
 */
#include "games/maze_paint/screens/UVictory.h"

#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "hub/AdsAll.h"

namespace maze_paint {

void UVictory::Start() {
    if (WorldManager::HasInstance())
        levelEndSubscription =
            WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([this](bool victory) { OnGameEndedEvent(victory); });
}

void UVictory::OnGameEndedEvent(bool victory) {
    if (!victory) {
        // A lost level switches off this whole object, not just its parts.
        gameObject()->SetActive(false);
        return;
    }
    for (const auto& object : deactivateOnVictory)
        if (object)
            object->SetActive(false);
    if (pressArea)
        pressArea->SetActive(true);
    Invoke("EnableRestart", 0.0f, [this] { _restartEnabled = true; });
    auto theme = DataManager::HasInstance() ? DataManager::GetInstance()->CurrentTheme() : nullptr;
    if (theme && theme->VictoryColorAnimation)
        Invoke("DisplayVictory", DisplayUIDelay, [this] { DisplayVictory(); });
    else
        DisplayVictory();
}

void UVictory::DisplayVictory() {
    if (restartButtonRoot)
        restartButtonRoot->SetActive(true);
    if (text && WorldManager::HasInstance()) {
        // Works on a copy, so victoryText keeps its mark. The first "{0}" is replaced, three
        // characters long: with NumHuman 7 the default text becomes "Level 7 completed!", and a
        // text without the mark is shown as it is.
        std::string shown = victoryText;
        if (std::size_t at = shown.find("{0}"); at != std::string::npos)
            shown.replace(at, 3, std::to_string(WorldManager::GetInstance()->LevelInfo()->NumHuman));
        text->SetText(shown);
    }
    Invoke("EnableGoToNextLevel", GoToNextLevelDelay, [this] { EnableGoToNextLevel(); });
}

void UVictory::OnPointerPress() {
    if (_restartEnabled)
        OnRestartSceneButtonClick();
}

void UVictory::OnRestartSceneButtonClick() {
    _restartEnabled = false;
    if (hub::AdsAll::Instance)
        hub::AdsAll::Instance->ShowInterstitial();
    if (WorldManager::HasInstance())
        WorldManager::GetInstance()->LoadNextScene();
}

} // namespace maze_paint
