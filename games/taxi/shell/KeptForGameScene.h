#pragma once
// What the two kept interface objects share: the first of its kind stays and
// survives loads of the game scene; a load of any other scene destroys it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"

#include <string>

namespace engine {
class Behaviour;
}

namespace taxi {

inline const std::string GAME_SCENE = "Game";

// Call from Awake. Returns false when `self` lost to an earlier instance.
bool KeepForGameScene(engine::Behaviour* self, engine::Subscription& sceneLoads);

template <class T> bool ClaimKeptInstance(engine::Ref<T>& field, T* self, engine::Subscription& sceneLoads) {
    if (!engine::ClaimInstance(field, self, engine::InstancePolicy::FirstStays))
        return false;
    return KeepForGameScene(self, sceneLoads);
}

} // namespace taxi
