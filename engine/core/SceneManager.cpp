/*
 * Forwards scene requests to the current Engine. LoadSceneAsync adds the one piece of logic: a
 * small callable that posts itself again until activation is allowed, then requests the load and
 * finishes the operation.
 */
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

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    Engine& engine = Engine::Current();
    bool known = false;
    for (int i = 0; i < engine.SceneCount() && !known; ++i)
        known = engine.SceneName(i) == name;
    if (!known) {
        LogError(Str("Scene '", name, "' can't be loaded: it is not registered"));
        return operation;
    }
    struct Poll {
        // Weak, so that the queued callable does not keep the operation alive. The caller has to
        // hold the returned pointer until the load is requested, or the next poll gives up.
        std::weak_ptr<AsyncOperation> operation;
        std::string name;
        void operator()() const {
            auto op = operation.lock();
            if (!op || op->isDone())
                return; // dropped by its owner: the load is abandoned
            if (!op->allowSceneActivation) {
                // Posts a copy of itself, so the name and the weak pointer travel on to the next
                // poll without any other record.
                Engine::Current().Post(*this);
                return;
            }
            // The load is requested before Finish, so whoever sees the operation done can count on
            // the request having been made.
            Engine::Current().LoadScene(name);
            op->Finish();
        }
    };
    engine.Post(Poll{operation, name});
    return operation;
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
