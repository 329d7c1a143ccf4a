#pragma once
// A subscription token: disposing it (or destroying it) ends the
// subscription. Move-only; keep it as a member so the subscription ends with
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
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    // Runs once; later calls do nothing.
    void Dispose();
    bool IsDisposed() const { return !action; }

private:
    std::function<void()> action;
};

} // namespace engine
