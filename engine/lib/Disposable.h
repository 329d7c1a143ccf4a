#pragma once
// A subscription token: disposing it (or destroying it) ends the
// subscription. Copies are empty; keep it as a member so the subscription ends with
// its owner.
#include "engine/core/Event.h"

#include <functional>

namespace engine {

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose) : action(std::move(onDispose)) {}
    // Takes over an engine event subscription.
    explicit Disposable(Subscription subscription);
    Disposable(Disposable&& other) noexcept : action(std::move(other.action)) { other.action = nullptr; }
    Disposable& operator=(Disposable&& other) noexcept;
    // A copy holds nothing (a copied component makes its own subscriptions).
    Disposable(const Disposable&) {}
    Disposable& operator=(const Disposable& other) {
        if (this != &other)
            Dispose();
        return *this;
    }
    ~Disposable() { Dispose(); }

    // Runs once; later calls do nothing.
    void Dispose();
    bool IsDisposed() const { return !action; }

private:
    std::function<void()> action;
};

} // namespace engine
