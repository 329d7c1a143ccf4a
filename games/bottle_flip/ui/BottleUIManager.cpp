/*
 * Opens and closes the game's windows in answer to state changes. A change arrives through the
 * subscription made in Awake, closes what belonged to the old state and then opens what the new
 * one needs. Windows are built from templates on first request and kept for reuse, while a
 * separate stack records which are open, with the last entry on top. The static calls forward to
 * the single instance and do nothing without one.
 */
#include "games/bottle_flip/ui/BottleUIManager.h"

#include "games/bottle_flip/core/Constants.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/ui/GamePlayUI.h"
#include "games/bottle_flip/ui/WindowUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <string>

namespace bottle_flip {

engine::Ref<BottleUIManager> BottleUIManager::instance;

const char* ScreenTypeName(EScreenType type) {
    switch (type) {
    case EScreenType::MainMenuScreen:
        return "MainMenuScreen";
    case EScreenType::GameOverScreen:
        return "GameOverScreen";
    case EScreenType::GamePlayHUD:
        return "GamePlayHUD";
    case EScreenType::GdprScreen:
        return "GdprScreen";
    case EScreenType::SecondChanceScreen:
        return "SecondChanceScreen";
    case EScreenType::ShopScreen:
        return "ShopScreen";
    case EScreenType::WaitingScreen:
        return "WaitingScreen";
    }
    return "?";
}

void BottleUIManager::Awake() {
    if (instance)
        return; // the first manager stays; this one stays inert
    instance = this;
    // The manager references must be set before Awake runs: one that is null here is skipped and
    // gets no subscription later.
    if (gameManager)
        gameControlSubscription = gameManager->StateChangeAsObservable().Subscribe(
            [this](const BootleGameManager::StateChange& change) { OnGameControlStateChange(change); });
    if (gamePlay)
        gamePlaySubscription = gamePlay->StateChangeAsObservable().Subscribe(
            [this](const GamePlayControl::StateChange& change) { OnGamePlayStateChange(change); });
    engine::Resolution resolution = engine::Screen::currentResolution();
    engine::Log(engine::Str(resolution.width, " x ", resolution.height, " @ ", resolution.refreshRate, "Hz"));
    engine::Log(engine::Str(engine::Screen::width(), "   ", engine::Screen::height()));
    // Measured once, as height over width: 1920 by 1080 gives about 1.78. Without the casts the
    // integer division would give 1.
    currentAspectRatio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
}

WindowUI* BottleUIManager::TopScreen() const {
    return screenStack.empty() ? nullptr : screenStack.back().get();
}

bool BottleUIManager::IsNarrowScreen() const {
    return currentAspectRatio > Constants::SCREEN_ASPECT_RATIO_LIMIT;
}

std::vector<WindowUI*> BottleUIManager::Stack() const {
    std::vector<WindowUI*> list;
    for (const auto& screen : screenStack)
        list.push_back(screen.get());
    return list;
}

WindowUI* BottleUIManager::Created(EScreenType type) const {
    auto found = instantiatedScreens.find(type);
    return found == instantiatedScreens.end() ? nullptr : found->second.get();
}

engine::GameObject* BottleUIManager::Build(const ScreenTemplate& screenTemplate, engine::Transform* parent) {
    engine::GameObject* object = screenTemplate(parent);
    // Templates come inactive; activating runs the window's creation callback.
    if (object)
        object->SetActive(true);
    return object;
}

WindowUI* BottleUIManager::ShowScreen(EScreenType type) {
    return instance ? instance->DoShowScreen(type) : nullptr;
}

// A window that can't be built leaves the stack and the visible screen as they were. Otherwise the
// type is pushed even if it is already on the stack, so one window may have two entries.
WindowUI* BottleUIManager::DoShowScreen(EScreenType type) {
    WindowUI* screen = Created(type);
    if (!screen)
        screen = CreateScreen(type);
    if (!screen)
        return nullptr;
    // Hidden before the push, because afterwards TopScreen would return the new window.
    if (WindowUI* top = TopScreen())
        top->Hide();
    screenStack.emplace_back(screen);
    screen->Show();
    return screen;
}

// Takes out the lowest entry of this type, wherever it lies, and shows nothing in its place;
// GoBack is the call that brings back the screen below.
void BottleUIManager::HideScreen(EScreenType type) {
    if (!instance)
        return;
    auto& stack = instance->screenStack;
    auto found = std::find_if(stack.begin(), stack.end(),
                              [type](const engine::Ref<WindowUI>& s) { return s && s->ScreenType() == type; });
    if (found == stack.end())
        return;
    // The pointer is read first, since erasing makes the iterator invalid.
    WindowUI* screen = found->get();
    stack.erase(found);
    screen->Hide();
}

void BottleUIManager::GoBack() {
    if (!instance || instance->screenStack.empty())
        return;
    auto& stack = instance->screenStack;
    WindowUI* top = stack.back().get();
    if (top)
        top->Hide();
    // Takes the first occurrence of that screen out.
    auto first =
        std::find_if(stack.begin(), stack.end(), [top](const engine::Ref<WindowUI>& s) { return s.get() == top; });
    if (first != stack.end())
        stack.erase(first);
    if (WindowUI* below = instance->TopScreen())
        below->Show();
}

void BottleUIManager::HideAllScreens() {
    if (instance)
        instance->DoHideAllScreens();
}

void BottleUIManager::DoHideAllScreens() {
    if (screenStack.empty())
        return;
    // Hiding the top is enough, as each screen below was hidden when another was pushed over it.
    // The windows themselves stay in instantiatedScreens.
    if (WindowUI* top = TopScreen())
        top->Hide();
    screenStack.clear();
}

// Forgets the open screens without hiding them; a visible window stays visible.
void BottleUIManager::EmptyStack() {
    if (instance)
        instance->screenStack.clear();
}

// Built on first use and held in its own member, so going back or hiding all screens does not
// touch it.
void BottleUIManager::ShowWaitingScreen() {
    if (!instance)
        return;
    BottleUIManager& self = *instance;
    if (!self.waitingScreen && self.screensSettings) {
        const ScreenData* data = self.screensSettings->Find(EScreenType::WaitingScreen);
        if (data && data->screenTemplate)
            if (engine::GameObject* object = Build(data->screenTemplate, self.waitingRoot.get()))
                self.waitingScreen = object->GetComponent<WindowUI>();
    }
    if (self.waitingScreen)
        self.waitingScreen->Show();
}

void BottleUIManager::HideWaitingScreen() {
    if (instance && instance->waitingScreen)
        instance->waitingScreen->Hide();
}

// Returns null also when the screen already exists, so callers ask Created first. A window is
// recorded only once its component was found.
WindowUI* BottleUIManager::CreateScreen(EScreenType type) {
    if (Created(type) || !screensSettings)
        return nullptr;
    const ScreenData* data = screensSettings->Find(type);
    if (!data || !data->screenTemplate)
        return nullptr;
    engine::GameObject* object = Build(data->screenTemplate, screensRoot.get());
    WindowUI* screen = object ? object->GetComponent<WindowUI>() : nullptr;
    if (!screen)
        return nullptr;
    instantiatedScreens[type] = screen;
    return screen;
}

GamePlayUI* BottleUIManager::CreateHUD() {
    if (gamePlayHUD || !screensSettings || !screensSettings->hudTemplate)
        return nullptr;
    engine::GameObject* object = Build(screensSettings->hudTemplate, hudRoot.get());
    gamePlayHUD = object ? object->GetComponent<GamePlayUI>() : nullptr;
    return gamePlayHUD.get();
}

void BottleUIManager::GamePlayHUDShow() {
    if (!gamePlayHUD)
        CreateHUD();
    if (gamePlayHUD)
        gamePlayHUD->Show();
}

void BottleUIManager::GamePlayHUDHide() {
    if (gamePlayHUD)
        gamePlayHUD->Hide();
}

// Uses Created, so a game over screen that was never opened is not built just to be hidden.
void BottleUIManager::ForceHideAll() {
    if (gamePlayHUD)
        gamePlayHUD->ForceHide();
    if (WindowUI* gameOver = Created(EScreenType::GameOverScreen))
        gameOver->ForceHide();
}

void BottleUIManager::LevelFinishShow() {
    if (gamePlay && gamePlay->IsWon)
        StartRoutine(ShowDelayedGameOver());
    else
        DoShowScreen(EScreenType::SecondChanceScreen);
}

engine::Routine BottleUIManager::ShowDelayedGameOver() {
    co_await engine::WaitForSeconds{0.5f};
    // The state is read again after the half-second wait. The reward is credited before the game
    // over screen opens, and the screen opens whether or not it was credited.
    if (gamePlay && gamePlay->IsWon && gameManager)
        GameData::Instance().AddGems(gameManager->GemsReward());
    DoShowScreen(EScreenType::GameOverScreen);
}

void BottleUIManager::OnGameControlStateChange(const BootleGameManager::StateChange& change) {
    using State = BootleGameManager::State;
    engine::Log(engine::Str("[UIM] GameControl listen change: ", BootleGameManager::StateName(change.newState),
                            " old:", BootleGameManager::StateName(change.oldState)));
    // Leaving comes before entering, or the screen just opened would be closed again. From
    // MainMenu to GamePlay the menu is hidden, then the HUD shown. The HUD goes away only on
    // leaving GameFinish, so it stays up behind the end-of-level screens.
    if (change.oldState == State::MainMenu) {
        DoHideAllScreens();
    } else if (change.oldState == State::GameFinish) {
        GamePlayHUDHide();
        DoHideAllScreens();
    }
    if (change.newState == State::MainMenu)
        DoShowScreen(EScreenType::MainMenuScreen);
    else if (change.newState == State::GameFinish)
        LevelFinishShow();
    else if (change.newState == State::GamePlay)
        GamePlayHUDShow();
}

} // namespace bottle_flip
