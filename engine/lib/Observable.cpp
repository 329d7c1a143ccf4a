/*
 * Builds one-shot timers that are cancelled through a shared flag.
 */
#include "engine/lib/Observable.h"

#include "engine/core/Time.h"
#include "engine/lib/ObservableTimers.h"

#include <algorithm>

namespace engine {

Observable Observable::Timer(float seconds) {
    // A negative delay counts as 0.
    const double wait = std::max(0.0f, seconds);
    return Observable([wait](Observer observer) {
        // The clock is read per Subscribe: with a wait of 2, subscribing at 1 and 5 falls due at 3
        // and 7.
        auto cancelled = ObservableTimers::Get().Start(Time::timeAsDouble() + wait, std::move(observer));
        return Disposable([cancelled] { *cancelled = true; });
    });
}

Disposable Observable::Subscribe(Observer observer) const {
    if (!observer)
        return {};
    return start(std::move(observer));
}

} // namespace engine
