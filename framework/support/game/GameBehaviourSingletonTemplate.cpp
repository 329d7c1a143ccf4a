/*
 * Claims the static slot in OnCreated and releases it in OnCreatedEnd if this instance holds it,
 * so a duplicate's destruction leaves the first registered.
 */
#include "framework/support/game/GameBehaviourSingletonTemplate.h"

#include "engine/core/StaticInstance.h"

namespace GameFramework {

engine::Ref<GameBehaviourSingletonTemplate> GameBehaviourSingletonTemplate::instance;

void GameBehaviourSingletonTemplate::OnCreated() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged);
}

void GameBehaviourSingletonTemplate::OnCreatedEnd() {
    if (instance.get() == this)
        instance.reset();
}

} // namespace GameFramework
