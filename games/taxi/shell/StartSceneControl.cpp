/*
 * Hides the splash images that are set, then loads the "Game" scene from a delayed call.
 */
#include "games/taxi/shell/StartSceneControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Image.h"

namespace taxi {

void StartSceneControl::Awake() {
    for (engine::Image* splash : {splash_iPhoneX.get(), splash_iPhone.get(), splash_iPad.get()})
        if (splash)
            splash->gameObject()->SetActive(false);
}

void StartSceneControl::Start() {
    Invoke("LoadGame", LOAD_DELAY, [this] { LoadGame(); });
}

void StartSceneControl::LoadGame() {
    // A direct call may come before the delay ends; cancelling the pending one keeps the scene
    // from loading twice.
    CancelInvoke("LoadGame");
    engine::SceneManager::LoadScene("Game");
}

bool StartSceneControl::isInternetAvailable() const {
    const engine::NetworkReachability reach = engine::Reachability::internetReachability();
    // Either kind of connection counts; an unreachable network gives false.
    return reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

} // namespace taxi
