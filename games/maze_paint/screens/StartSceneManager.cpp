/*
 * Starts loading the game scene in the background, holds its activation back and releases it in
 * StartGameScene. Start goes there at once when the stored launch flag is already true; otherwise
 * the delayed callback or received data gets there, whichever comes first. sceneLoadOrdered makes
 * data that arrives after the order count for nothing, and _appsflyerThemeReceived does the same
 * for a timer that ends after the data.
 */
#include "games/maze_paint/screens/StartSceneManager.h"

#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "helpers/Extensions.h"

#include "engine/core/SceneManager.h"

namespace maze_paint {

void StartSceneManager::Start() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    _loadSceneOperation = engine::SceneManager::LoadSceneAsync(WorldManager::GAME_SCENE);
    // Without this the scene would switch as soon as its loading finished, cutting the wait short.
    _loadSceneOperation->allowSceneActivation = false;
    if (_playerAccount->AppsflyerWaitLaunchPerformed().Value()) {
        if (loadingObject)
            loadingObject->SetActive(false);
        StartGameScene();
    } else {
        if (loadingObject)
            loadingObject->SetActive(true);
        engine::Ref<StartSceneManager> self = this;
        helpers::Extensions::Invoke(this, AppsflyerMaxWaitTime, [self] {
            if (self)
                self->OnAppsflyerWaitFailed();
        });
    }
    // The timer outlives the switch to the game scene.
    engine::DontDestroyOnLoad(gameObject());
}

void StartSceneManager::StartGameScene() {
    sceneLoadOrdered = true;
    // Setting the flag here makes the next Start that reads it as true skip the wait.
    _playerAccount->AppsflyerWaitLaunchPerformed().SetValue(true);
    if (_loadSceneOperation)
        _loadSceneOperation->allowSceneActivation = true;
}

void StartSceneManager::OnAppsflyerWaitFailed() {
    if (!_appsflyerThemeReceived)
        StartGameScene();
}

void StartSceneManager::OnAppsflyerReceivedData(const std::map<std::string, std::string>& data) {
    if (sceneLoadOrdered)
        return;
    _appsflyerThemeReceived = true;
    (void)data.count(themeIdAppsflyerKey); // the value is not used further
    StartGameScene();
}

// The search goes on after a hit, so the last matching entry wins: with the values "A" and "AB",
// the id "xAB" gives "AB". The pointer leads into themeIdValues and holds only until that list
// changes.
const std::string* StartSceneManager::LastMatch(const std::string& id) const {
    const std::string* match = nullptr;
    for (const std::string& value : themeIdValues)
        if (id.find(value) != std::string::npos)
            match = &value;
    return match;
}

std::string StartSceneManager::GetGameThemeFromId(const std::string& id) const {
    const std::string* match = LastMatch(id);
    return match ? *match : "DROBNEL_";
}

// An id that matches nothing is returned unchanged here, while the game theme falls back to a
// fixed name.
std::string StartSceneManager::GetAdThemeFromId(const std::string& id) const {
    const std::string* match = LastMatch(id);
    return match ? *match : id;
}

} // namespace maze_paint
