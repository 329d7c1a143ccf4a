#pragma once
// The bottle game's screen stack: full-screen windows created from templates
// on first use and kept, opened in answer to the game manager's state
// changes; the play HUD and the waiting screen are kept outside the stack.
#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/GamePlayControl.h"
#include "games/bottle_flip/ui/EScreenType.h"
#include "games/bottle_flip/ui/ScreensSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/lib/Disposable.h"

#include <map>
#include <memory>
#include <vector>

namespace bottle_flip {

class GamePlayUI;
class LevelProgressControl;
class WindowUI;

class BottleUIManager : public engine::Behaviour {
public:
    static engine::Ref<BottleUIManager> instance; // the first stays
    static BottleUIManager* Instance() { return instance.get(); }

    // Set in the scene.
    engine::Ref<engine::Transform> screensRoot;
    engine::Ref<engine::Transform> hudRoot;
    engine::Ref<engine::Transform> waitingRoot;
    std::shared_ptr<ScreensSettings> screensSettings;
    engine::Ref<GamePlayControl> gamePlay;
    engine::Ref<BootleGameManager> gameManager;
    std::shared_ptr<LevelProgressControl> progressControl;

    LevelProgressControl* ProgressControl() const { return progressControl.get(); }
    GamePlayControl* GamePlay() const { return gamePlay.get(); }
    GamePlayUI* GamePlayHUD() const { return gamePlayHUD.get(); }
    engine::Transform* ScreensRoot() const { return screensRoot.get(); }
    float CurrentAspectRatio() const { return currentAspectRatio; }
    WindowUI* TopScreen() const;
    bool IsNarrowScreen() const;
    // The stack, bottom first (for tests and diagnostics).
    std::vector<WindowUI*> Stack() const;
    // The created screen of `type`, or null.
    WindowUI* Created(EScreenType type) const;

    // On the instance; nothing (or null) without one.
    static WindowUI* ShowScreen(EScreenType type);
    static void HideScreen(EScreenType type);
    static void GoBack();
    static void HideAllScreens();
    static void EmptyStack();
    static void ShowWaitingScreen();
    static void HideWaitingScreen();

    WindowUI* CreateScreen(EScreenType type);
    GamePlayUI* CreateHUD();
    void GamePlayHUDShow();
    void GamePlayHUDHide();
    void ForceHideAll();
    void LevelFinishShow();
    engine::Routine ShowDelayedGameOver();
    void OnGameControlStateChange(const BootleGameManager::StateChange& change);
    void OnGamePlayStateChange(const GamePlayControl::StateChange& change) {}

    void Awake() override;

private:
    WindowUI* DoShowScreen(EScreenType type);
    void DoHideAllScreens();
    // Builds a template's object under `parent`, active, and returns it.
    static engine::GameObject* Build(const ScreenTemplate& screenTemplate, engine::Transform* parent);

    engine::Ref<GamePlayUI> gamePlayHUD;
    std::map<EScreenType, engine::Ref<WindowUI>> instantiatedScreens;
    std::vector<engine::Ref<WindowUI>> screenStack;
    float currentAspectRatio = 1.33f;
    engine::Ref<WindowUI> waitingScreen;
    engine::Disposable gameControlSubscription;
    engine::Disposable gamePlaySubscription;
};

const char* StateName(BootleGameManager::State state);

} // namespace bottle_flip
