/*
 * Links co_await expressions to the task the scheduler is currently running. The suspend functions
 * resume nothing themselves: they record on that task what it waits for, or push a nested routine
 * on its stack.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The handle is the sole owner of its coroutine frame, so the old frame is destroyed
        // before the new one is taken.
        if (handle)
            handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

void Routine::NestedAwaiter::await_suspend(std::coroutine_handle<>) const {
    RoutineTask* task = RoutineScheduler::CurrentTask();
    if (!task) {
        LogError("A nested routine was awaited outside a running routine");
        // co_await already released the handle from its Routine, so no destructor would free this
        // frame.
        child.destroy();
        return;
    }
    task->stack.push_back(child);
    task->wait = WaitKind::Nested;
}

bool RoutineHandle::IsRunning() const {
    return task && !task->finished;
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
    auto other = task;
    // Capturing the shared pointer by value keeps the other task's finished flag readable even if
    // this handle is gone.
    routine_detail::Suspend(WaitKind::Until, 0.0, [other] { return !other || other->finished; });
}

namespace routine_detail {
void Suspend(WaitKind kind, double seconds, std::function<bool()> condition) {
    RoutineTask* task = RoutineScheduler::CurrentTask();
    if (!task) {
        LogError("A routine wait was used outside a running routine");
        return;
    }
    const TimeState& time = Engine::Current().TimeData();
    task->wait = kind;
    task->waitFrame = time.frameCount;
    task->waitFixedStep = time.fixedStepCount;
    task->waitPhase = Engine::Current().Phase();
    task->condition = std::move(condition);
    // Each timed wait stores a deadline on its own clock: 2 seconds awaited at time 10 gives 12.
    if (kind == WaitKind::Seconds)
        task->until = time.time + seconds;
    else if (kind == WaitKind::SecondsRealtime)
        task->until = time.realtimeSinceStartup + seconds;
}
} // namespace routine_detail

} // namespace engine
