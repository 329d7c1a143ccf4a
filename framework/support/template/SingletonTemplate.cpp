/*
 * Awake claims the static reference and OnDestroy clears it only for its holder, so a rejected
 * duplicate cannot unregister the first.
 */
#include "framework/support/template/SingletonTemplate.h"

#include "engine/core/StaticInstance.h"

namespace Template {

engine::Ref<SingletonTemplate> SingletonTemplate::instance;

void SingletonTemplate::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged);
}

void SingletonTemplate::OnDestroy() {
    if (instance.get() == this)
        instance.reset();
}

} // namespace Template
