#pragma once
// The start scene of a build that opens the game through it: it loads
// "_GameScene" in the background and lets it open at once, except on the
// very first launch, when it waits AppsflyerMaxWaitTime seconds first. The
// hub loads "_GameScene" itself, so the collection does not register it.
#include "helpers/InternetConnectionChecker.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace maze_paint {

class PlayerAccount;

class StartSceneManager : public engine::Behaviour {
public:
    std::string themeIdAppsflyerKey = "APPSFLYER_THEME_ID_PLACEHOLDER";
    std::vector<std::string> themeIdValues;
    float AppsflyerMaxWaitTime = 1.0f;
    engine::Ref<engine::GameObject> loadingObject;

    bool SceneLoadOrdered() const { return sceneLoadOrdered; }
    void Start() override;
    void StartGameScene();
    void OnAppsflyerWaitFailed();
    void OnAppsflyerReceivedData(const std::map<std::string, std::string>& data);
    std::string GetGameThemeFromId(const std::string& id) const;
    std::string GetAdThemeFromId(const std::string& id) const;
    // Hooks that do nothing here.
    void LogAnalytics(const std::string& gameTheme, const std::string& adTheme) {}
    void TryCheckInternet() {}
    void FixedUpdate() override {}
    void OnDestroy() override {}

private:
    const std::string* LastMatch(const std::string& id) const;

    engine::Ref<PlayerAccount> _playerAccount;
    std::shared_ptr<engine::AsyncOperation> _loadSceneOperation;
    bool sceneLoadOrdered = false;
    bool _appsflyerThemeReceived = false;
    // Declared for an internet check before the game opens; not used.
    engine::Ref<helpers::InternetConnectionChecker> _internetConnectionChecker;
    engine::Ref<engine::GameObject> noInternet;
};

} // namespace maze_paint
