#pragma once
// A stream of values pushed with OnNext to every subscriber, synchronously.
// Subscribing during a push takes effect from the next push; a subscriber
// disposed during a push is not called after that.
#include "engine/core/Event.h"
#include "engine/lib/Disposable.h"

#include <functional>

namespace engine {

template <class T> class Subject {
public:
    using Observer = std::function<void(const T&)>;

    void OnNext(const T& value) { stream.Raise(value); }
    [[nodiscard]] Disposable Subscribe(Observer observer) { return Disposable(stream.Subscribe(std::move(observer))); }
    std::size_t ObserverCount() const { return stream.ListenerCount(); }

private:
    Event<const T&> stream;
};

} // namespace engine
