#pragma once
// Whether a collider's contacts have anyone to tell: a Behaviour other than
// the physics components on the collider's object or its body's. Worlds skip
// the contact bookkeeping of colliders without receivers. The answer is kept
// on the collider (rt.receivers) and worked out again only when the objects'
// components change.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <cstdint>

namespace engine {

class PhysicsReceivers {
public:
    // `bodyObject`: the object of the collider's body, when it has one.
    // `key` and `receivers` are kept on the collider.
    template <class Collider, class Body>
    static void Refresh(const GameObject& own, const GameObject* bodyObject, std::uint64_t& key, bool& receivers) {
        if (bodyObject == &own)
            bodyObject = nullptr;
        std::uint64_t now = ComponentKey(own) ^ (bodyObject ? ComponentKey(*bodyObject) * 31u + 7u : 0u);
        if (now == key && now != 0)
            return;
        key = now;
        receivers = HasScripts<Collider, Body>(own) || (bodyObject && HasScripts<Collider, Body>(*bodyObject));
    }

private:
    // Changes when a component is added or removed.
    static std::uint64_t ComponentKey(const GameObject& object);

    template <class Collider, class Body> static bool HasScripts(const GameObject& object) {
        for (const auto& c : object.Components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && !dynamic_cast<Collider*>(b) && !dynamic_cast<Body*>(b))
                return true;
        }
        return false;
    }
};

} // namespace engine
