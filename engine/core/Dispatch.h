#pragma once
// Sending a message to the behaviours of a few objects, as physics contacts
// and collider presses do: the receivers are taken before any of them runs,
// so a receiver that changes the objects does not upset the walk, and an
// exception escaping one receiver is logged with its type and callback.
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackOwner.h"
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
// The same into `out` (cleared first), so a caller can keep one buffer.
void LiveBehaviours(std::initializer_list<GameObject*> objects, std::vector<Ref<Behaviour>>& out);

// True while the receiver may still be called.
bool StillReceives(const Behaviour* b);

template <class F> void CallGuarded(const Component* b, const char* callback, F&& call) {
    CallbackOwner::Scope running(b);
    try {
        call();
    } catch (const std::exception& e) {
        LogError(Str("Exception in ", b->TypeName(), ".", callback, ": ", e.what()));
    } catch (...) {
        LogError(Str("Exception in ", b->TypeName(), ".", callback));
    }
}

// Delivers a batch of buffered events in order. Events that arrive while it
// runs (exits raised by a receiver that disables a collider) go into `late`
// and join the end of the batch. `depth` counts nested deliveries.
template <class Event, class Deliver>
void DrainEvents(std::vector<Event>& queue, std::vector<Event>& late, int& depth, Deliver deliver) {
    std::vector<Event> batch;
    batch.swap(queue);
    auto takeLate = [&] {
        for (auto& e : late)
            batch.push_back(std::move(e));
        late.clear();
    };
    takeLate();
    ++depth;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        Event event = std::move(batch[i]);
        deliver(event);
        takeLate();
    }
    --depth;
    // The next batch reuses this one's room.
    batch.clear();
    if (queue.empty() && queue.capacity() < batch.capacity())
        queue.swap(batch);
}

} // namespace engine
