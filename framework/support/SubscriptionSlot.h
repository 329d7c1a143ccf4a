#pragma once
// Holds one event subscription inside a component. Copying a component (a
// template cloned by Instantiate) gives the copy an empty slot: the copy
// subscribes for itself when it is created.
#include "engine/core/Event.h"

namespace GameFramework {

class SubscriptionSlot {
public:
    SubscriptionSlot() = default;
    SubscriptionSlot(const SubscriptionSlot&) {}
    SubscriptionSlot& operator=(const SubscriptionSlot&) { return *this; }

    SubscriptionSlot& operator=(engine::Subscription value) {
        subscription = std::move(value);
        return *this;
    }
    void Reset() { subscription.Reset(); }
    bool Active() const { return subscription.Active(); }

private:
    engine::Subscription subscription;
};

} // namespace GameFramework
