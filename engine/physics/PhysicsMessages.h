#pragma once
// The Behaviour callbacks one physics world sends, by event kind, with the
// names its error lines use.
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsEventKind.h"

namespace engine {

template <class Collider, class Collision> struct PhysicsMessages {
    using OnCollision = void (Behaviour::*)(const Collision&);
    using OnTrigger = void (Behaviour::*)(Collider&);
    // Enter, stay, exit.
    OnCollision collision[3];
    const char* collisionNames[3];
    OnTrigger trigger[3];
    const char* triggerNames[3];
};

} // namespace engine
