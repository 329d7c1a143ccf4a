#pragma once
// A value that tells its subscribers when it changes. Subscribing replays the
// current value to the new subscriber at once (as the common reactive
// libraries do), then every change follows; setting an equal value notifies
// nobody.
#include "engine/core/Event.h"
#include "engine/lib/Disposable.h"

#include <functional>
#include <utility>

namespace engine {

template <class T> class ReactiveProperty {
public:
    using Observer = std::function<void(const T&)>;

    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value; }
    void SetValue(const T& next) {
        if (value == next)
            return;
        value = next;
        const T sent = value; // a subscriber may set the value again
        changed.Raise(sent);
    }

    [[nodiscard]] Disposable Subscribe(Observer observer) {
        Observer replay = observer;
        Disposable token(changed.Subscribe(std::move(observer)));
        const T current = value;
        replay(current);
        return token;
    }
    std::size_t ObserverCount() const { return changed.ListenerCount(); }

private:
    T value{};
    Event<const T&> changed;
};

} // namespace engine
