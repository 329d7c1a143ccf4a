#pragma once
// Scenes are registered by name with a build function; the order of
// registration is the build index. Loads take effect at the start of the next
// frame: every object not kept is disabled and destroyed, then the new scene
// is built.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>

namespace engine {

class SceneManager {
public:
    static int Register(const std::string& name, SceneBuilder builder);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // A background load: checked once a frame, it loads the scene in the
    // frame in which allowSceneActivation is found set. An unknown name logs
    // an error and the operation never completes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();
    static std::string NameOfBuildIndex(int buildIndex);
    static Event<Scene, LoadSceneMode>& sceneLoaded();
};

} // namespace engine
