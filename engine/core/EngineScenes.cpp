// The scene table and scene loads: a load unloads every object not kept, then builds the new scene.
#include "engine/core/Engine.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// Registering a known name again swaps its builder and keeps its index, so stored indices stay
// valid.
int Engine::RegisterScene(const std::string& name, std::function<void()> builder) {
    for (std::size_t i = 0; i < sceneTable.size(); ++i)
        if (sceneTable[i].name == name) {
            sceneTable[i].builder = std::move(builder);
            return static_cast<int>(i);
        }
    sceneTable.push_back({name, std::move(builder)});
    return static_cast<int>(sceneTable.size()) - 1;
}

std::string Engine::SceneName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= SceneCount())
        return {};
    return sceneTable[static_cast<std::size_t>(buildIndex)].name;
}

Event<Scene, LoadSceneMode>& Engine::SceneLoaded() {
    return *sceneLoaded;
}

// Only records the request; ApplyPendingLoad carries it out. Of several requests before that, the
// last valid one wins, since a failed lookup leaves pendingLoad alone.
void Engine::LoadScene(const std::string& name) {
    for (std::size_t i = 0; i < sceneTable.size(); ++i)
        if (sceneTable[i].name == name) {
            pendingLoad = static_cast<int>(i);
            return;
        }
    LogError(Str("Scene '", name, "' couldn't be loaded because it has not been added to the build settings"));
}

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        LogError(Str("Cannot load scene: invalid scene index ", buildIndex));
        return;
    }
    pendingLoad = buildIndex;
}

void Engine::LoadSceneNow(const std::string& name) {
    LoadScene(name);
    ApplyPendingLoad();
}

void Engine::ApplyPendingLoad() {
    if (pendingLoad < 0)
        return;
    int index = pendingLoad;
    // Cleared before any callback runs, so a LoadScene made during this load stays pending for the
    // next call.
    pendingLoad = -1;
    ForEachSystem([&](EngineSystem* s) { s->BeforeSceneUnload(); });

    for (int pass = 0; pass < 8; ++pass) { // OnDestroy may spawn objects
        // Only unkept roots are gathered, as each takes its tree along. Refs are used because
        // destroying one root may free another.
        std::vector<Ref<GameObject>> rootRefs;
        for (auto& o : objects)
            if (o && !o->kept && !o->transform()->parent())
                rootRefs.emplace_back(o.get());
        if (rootRefs.empty())
            break;
        // Every tree is notified before the loop below frees the first, so an OnDestroy can still
        // reach objects of another tree.
        for (auto& root : rootRefs)
            if (root)
                DisableAndNotifyDestroy(root.get());
        for (auto& root : rootRefs)
            if (root)
                FreeTree(root.get());
    }

    // Set before building because NewObject stamps activeScene.handle on each object. A reload of
    // the same scene gets a new handle too.
    activeScene = Scene{sceneTable[static_cast<std::size_t>(index)].name, index, nextSceneHandle++};
    BuildScene(index);
    journal.Write("scenes", {{"scene", activeScene.name}, {"index", activeScene.buildIndex}});
    ForEachSystem([&](EngineSystem* s) { s->AfterSceneLoad(); });
    sceneLoaded->Raise(activeScene, LoadSceneMode::Single);
}

void Engine::BuildScene(int buildIndex) {
    BeginBuildScope();
    // A std::exception is caught inside the scope, so EndBuildScope still runs and the objects
    // built so far get their refresh.
    try {
        sceneTable[static_cast<std::size_t>(buildIndex)].builder();
    } catch (const std::exception& e) {
        LogError(Str("Building scene '", activeScene.name, "' failed: ", e.what()));
    }
    EndBuildScope();
}

} // namespace engine
