/*
 * Holds a static reference separate from SingletonTemplate's, claimed in Awake and cleared in
 * OnDestroy only when this component is the registered one.
 */
#include "framework/support/template/SingletonTemplate_EditorActive.h"

#include "engine/core/StaticInstance.h"

namespace Template {

engine::Ref<SingletonTemplate_EditorActive> SingletonTemplate_EditorActive::instance;

void SingletonTemplate_EditorActive::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged);
}

void SingletonTemplate_EditorActive::OnDestroy() {
    if (instance.get() == this)
        instance.reset();
}

} // namespace Template
