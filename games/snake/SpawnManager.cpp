/*
 * Holds the first tuning object as the shared instance that the Spawner reads.
 */
#include "games/snake/SpawnManager.h"

#include "engine/core/StaticInstance.h"

namespace Quarnish {

engine::Ref<SpawnManager> SpawnManager::instance;

void SpawnManager::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged);
}

void SpawnManager::OnDestroy() {
    // A duplicate that lost the claim must not clear the slot.
    if (instance.get() == this)
        instance.reset();
}

} // namespace Quarnish
