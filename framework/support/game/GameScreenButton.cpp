/*
 * Listens for pointer-down on its EventTrigger, adding one if needed, and turns a press into a
 * restart or a start of the Game. Presses that are not swallowed also raise onDown, whether or not
 * they changed the game.
 */
#include "framework/support/game/GameScreenButton.h"

#include "framework/support/game/Game.h"

#include "hub/AdsAll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"

namespace GameFramework {

engine::Ref<GameScreenButton> GameScreenButton::instance;
engine::Event<> GameScreenButton::onDown;

void GameScreenButton::Awake() {
    // A refused duplicate leaves before subscribing; its downListener stays 0, and OnDestroy then
    // has nothing to remove.
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    auto* trigger = GetComponent<engine::EventTrigger>();
    if (!trigger)
        trigger = gameObject()->AddComponent<engine::EventTrigger>();
    downListener =
        trigger->Callback(engine::EventTriggerType::PointerDown).AddListener([this](engine::PointerEventData&) {
            TriggerDown();
        });
    // A finger or button already down belongs to an earlier action, so the next down event is
    // dropped, once.
    if (engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0)
        ignoreNextDown = true;
}

void GameScreenButton::OnDestroy() {
    if (downListener != 0)
        if (auto* trigger = GetComponent<engine::EventTrigger>())
            trigger->Callback(engine::EventTriggerType::PointerDown).RemoveListener(downListener);
    if (instance.get() == this)
        instance.reset();
}

void GameScreenButton::TriggerDown() {
    if (ignoreNextDown) {
        ignoreNextDown = false;
        return;
    }
    Game* game = Game::Instance();
    // Restart and start are alternatives within one press: after a managed restart without
    // immediateStart, the cover waits for another press.
    if (game && handleRestart && game->IsGameOver() && game->CanRestart()) {
        if (hub::AdsAll* policy = hub::AdsAll::Instance.get())
            policy->ShowInterstitial();
        else
            engine::LogWarning("GameScreenButton : no ad policy, restart without a break");
        game->Restart();
    } else if (game && !game->IsGameStarted()) {
        game->GameStart();
    }
    onDown.Raise();
}

} // namespace GameFramework
