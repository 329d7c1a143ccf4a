#pragma once
// A scene component that adds bindings to its scene's container. Derive,
// set the fields in the scene build, and list it in the SceneContext.
#include "engine/core/Behaviour.h"
#include "engine/lib/DiContainer.h"

namespace engine {

class MonoInstaller : public Behaviour {
public:
    MonoInstaller() { SetReceivesFrameCallbacks(false); }
    MonoInstaller(const MonoInstaller& other) = default;

    virtual void InstallBindings() = 0;

protected:
    // The container being installed; valid inside InstallBindings.
    DiContainer& Container() { return *container; }

private:
    friend class SceneContext;
    DiContainer* container = nullptr;
};

} // namespace engine
