#pragma once
// The scene's composition root: owns the container and runs the listed
// installers once, on the first request for the container (at the latest in
// its own Awake). Consumers resolve in their Awake, whatever the creation
// order:
//   progress = SceneContext::Current()->Container().ResolveShared<LevelProgressControl>();
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/lib/DiContainer.h"
#include "engine/lib/MonoInstaller.h"

#include <memory>
#include <vector>

namespace engine {

class SceneContext : public Behaviour {
public:
    SceneContext() { SetReceivesFrameCallbacks(false); }
    // A copy gets the same installers and a fresh, not yet installed container.
    SceneContext(const SceneContext& other) : Behaviour(other), installers(other.installers) {}

    // Set in the scene.
    std::vector<Ref<MonoInstaller>> installers;

    DiContainer& Container();
    bool IsInstalled() const { return installed; }

    // The first SceneContext of the loaded scenes (active or not), or null.
    static SceneContext* Current();

    void Awake() override { Container(); }

private:
    DiContainer container;
    bool installed = false;
};

} // namespace engine
