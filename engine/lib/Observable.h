#pragma once
// A cold stream: each Subscribe starts its own run. Only the one-shot timer
// is needed so far:
//   timer = Observable::Timer(2.0f).Subscribe([this] { Drop(); });
// fires once, on the main thread in the animation phase, when `seconds` of
// scaled time have passed since the Subscribe; disposing the token first
// cancels it.
#include "engine/lib/Disposable.h"

#include <functional>

namespace engine {

class Observable {
public:
    using Observer = std::function<void()>;

    static Observable Timer(float seconds);

    [[nodiscard]] Disposable Subscribe(Observer observer) const;

private:
    explicit Observable(std::function<Disposable(Observer)> start) : start(std::move(start)) {}
    std::function<Disposable(Observer)> start;
};

} // namespace engine
