/*
 * Keeps the ending of a subscription as a callable that is emptied before it runs.
 */
#include "engine/lib/Disposable.h"

#include <memory>

namespace engine {

Disposable::Disposable(Subscription subscription) {
    // std::function needs a copyable callable; the subscription is move-only.
    auto held = std::make_shared<Subscription>(std::move(subscription));
    action = [held] { held->Reset(); };
}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        // What this token held ends before it takes over the other's action.
        Dispose();
        action = std::move(other.action);
        other.action = nullptr;
    }
    return *this;
}

void Disposable::Dispose() {
    if (!action)
        return;
    // Emptied first, so a nested Dispose returns at once.
    auto run = std::move(action);
    action = nullptr;
    run();
}

} // namespace engine
