#pragma once
// Static instance fields of managers, with the duplicate policies the game
// code uses. The field is a Ref, so a destroyed manager reads as absent.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

enum class InstancePolicy {
    FirstStays,       // a later copy destroys its object quietly
    FirstStaysLogged, // the same, logging "A singleton can only be instantiated once!"
    NewestWins,       // the field always names the latest
};

// Call from Awake. Returns false when `self` lost and its object is being
// destroyed. An instance already being destroyed does not hold the field.
template <class T> bool ClaimInstance(Ref<T>& field, T* self, InstancePolicy policy) {
    if (policy == InstancePolicy::NewestWins || !field.alive() || field.get() == self) {
        field = self;
        return true;
    }
    if (policy == InstancePolicy::FirstStaysLogged)
        LogWarning("A singleton can only be instantiated once!");
    Object::Destroy(self->gameObject());
    return false;
}

// Fills an empty field (or one whose instance is being destroyed) by a scene
// search; a filled field stays.
template <class T> T* FindInstanceIfEmpty(Ref<T>& field) {
    if (!field.alive())
        field = FindObjectOfType<T>();
    return field.get();
}

} // namespace engine
