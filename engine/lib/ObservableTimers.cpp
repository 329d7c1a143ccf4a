#include "engine/lib/ObservableTimers.h"

#include "engine/core/CallbackOwner.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

ObservableTimers& ObservableTimers::Get() {
    return Engine::Current().System<ObservableTimers>();
}

std::shared_ptr<bool> ObservableTimers::Start(double dueTime, std::function<void()> call) {
    auto cancelled = std::make_shared<bool>(false);
    Timer timer{dueTime, std::move(call), cancelled};
    // Started by a callback: ends with that component.
    if (const Object* running = CallbackOwner::Current()) {
        timer.owner = const_cast<Object*>(running);
        timer.hasOwner = true;
    }
    timers.push_back(std::move(timer));
    return cancelled;
}

void ObservableTimers::AnimationUpdate() {
    // Frame times summed in floats land a hair short of round figures.
    const double now = Time::timeAsDouble() + 1e-5;
    // Take the due ones out first: a call may start or cancel timers.
    std::vector<Timer> due;
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->hasOwner && !IsAlive(it->owner.get()))
            *it->cancelled = true;
        if (*it->cancelled || it->due <= now) {
            if (!*it->cancelled)
                due.push_back(std::move(*it));
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
    for (Timer& timer : due) {
        if (*timer.cancelled)
            continue;
        *timer.cancelled = true;                         // one shot
        CallbackOwner::Scope running(timer.owner.get()); // what it starts is its owner's
        try {
            timer.call();
        } catch (const std::exception& e) {
            LogError(Str("Exception in a timer: ", e.what()));
        } catch (...) {
            LogError("Exception in a timer");
        }
    }
}

} // namespace engine
