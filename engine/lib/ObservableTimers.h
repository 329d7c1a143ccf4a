#pragma once
// The engine module behind Observable::Timer: pending one-shot timers on
// scaled time, checked once a frame in the animation phase, in the order
// they were started.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ObservableTimers final : public EngineSystem {
public:
    static ObservableTimers& Get();

    // Lower than the tweens, so a timer and a tween due in the same frame
    // run timer first.
    int Order() const override { return -10; }
    void AnimationUpdate() override;

    // Returns the flag that cancels the timer when set.
    std::shared_ptr<bool> Start(double dueTime, std::function<void()> call);
    std::size_t PendingCount() const { return timers.size(); }

private:
    struct Timer {
        double due;
        std::function<void()> call;
        std::shared_ptr<bool> cancelled;
        Ref<Object> owner; // the component whose callback started it
        bool hasOwner = false;
    };
    std::vector<Timer> timers;
};

} // namespace engine
