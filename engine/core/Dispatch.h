#pragma once
// Sending a message to the behaviours of a few objects, as physics contacts
// and collider presses do: the receivers are taken before any of them runs,
// so a receiver that changes the objects does not upset the walk, and an
// exception escaping one receiver is logged with its type and callback.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <exception>
#include <initializer_list>
#include <vector>

namespace engine {

// Every live behaviour on the active objects given (null entries and objects
// being destroyed are skipped; an object given twice counts once).
std::vector<Ref<Behaviour>> LiveBehaviours(std::initializer_list<GameObject*> objects);

// True while the receiver may still be called.
bool StillReceives(const Behaviour* b);

template <class F> void CallGuarded(const Component* b, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogError(Str("Exception in ", b->TypeName(), ".", callback, ": ", e.what()));
    } catch (...) {
        LogError(Str("Exception in ", b->TypeName(), ".", callback));
    }
}

} // namespace engine
