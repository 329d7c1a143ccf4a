/*
 * Runs the scene's installers against one container on the first request and hands out that same
 * container afterwards.
 */
#include "engine/lib/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

DiContainer& SceneContext::Container() {
    // Also taken by a request made during installation, which sees just the bindings made so far.
    if (installed)
        return container;
    installed = true; // set first: an installer that resolves must not install again
    for (const Ref<MonoInstaller>& installer : installers) {
        if (!installer) {
            LogError(Str("SceneContext on '", name(), "': an installer is missing"));
            continue;
        }
        // Lent for the call and cleared right after.
        installer->container = &container;
        installer->InstallBindings();
        installer->container = nullptr;
    }
    return container;
}

SceneContext* SceneContext::Current() {
    return FindObjectOfType<SceneContext>(true);
}

} // namespace engine
