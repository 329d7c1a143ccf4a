#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

int SceneManager::Register(const std::string& name, SceneBuilder builder) {
    return Engine::Current().RegisterScene(name, std::move(builder));
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Additive)
        LogWarning("Additive scene loads are not supported; loading in single mode");
    Engine::Current().LoadScene(name);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Additive)
        LogWarning("Additive scene loads are not supported; loading in single mode");
    Engine::Current().LoadScene(buildIndex);
}

Scene SceneManager::GetActiveScene() {
    return Engine::Current().ActiveScene();
}
int SceneManager::sceneCountInBuildSettings() {
    return Engine::Current().SceneCount();
}
std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    return Engine::Current().SceneName(buildIndex);
}
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Engine::Current().SceneLoaded();
}

} // namespace engine
