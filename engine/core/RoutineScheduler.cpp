/*
 * Runs coroutines for the frame loop: a started task runs at once up to its first wait, and later
 * passes resume it when the wait recorded in the task is over. Resume executes the frames,
 * innermost first, and publishes the running task through currentTask. Stopping only sets a flag;
 * Compact lets go of finished tasks at the end of a pass.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackOwner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
RoutineTask* currentTask = nullptr;
}

RoutineTask::~RoutineTask() {
    // Innermost frame first, because a nested frame may refer to locals of the frame that awaits
    // it.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        it->destroy();
}

RoutineTask* RoutineScheduler::CurrentTask() {
    return currentTask;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto task = std::make_shared<RoutineTask>();
    task->owner = &owner;
    task->ownerKey = &owner;
    // From here the task owns the frame; its destructor destroys whatever is still on the stack.
    task->stack.push_back(routine.Release());
    tasks.push_back(task);
    Resume(task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.Task())
        handle.Task()->finished = true;
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& task : tasks)
        if (task->ownerKey == owner)
            task->finished = true;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    // A routine may start another one, which enters Resume again inside this call, so the outer
    // task has to be put back at the end.
    RoutineTask* previous = currentTask;
    currentTask = task.get();
    CallbackOwner::Scope running(task->owner.get());
    // While this is set, RunDue skips the task and Compact keeps it, even if the routine stops
    // itself.
    task->running = true;
    while (!task->finished && !task->stack.empty()) {
        Routine::Handle top = task->stack.back();
        task->wait = WaitKind::None;
        top.resume();
        if (top.done()) {
            // Taken out first, since the promise lives in the frame that is destroyed below.
            std::exception_ptr error = top.promise().error;
            task->stack.pop_back();
            top.destroy();
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    LogError(
                        Str("Exception in a routine of ", task->owner ? task->owner->TypeName() : "?", ": ", e.what()));
                } catch (...) {
                    LogError("Exception in a routine");
                }
                // An error ends the whole task; the awaiting frames are not resumed with it.
                task->finished = true;
            }
            continue; // the caller of a nested routine goes on at once
        }
        if (task->wait == WaitKind::Nested)
            continue;
        break;
    }
    if (task->stack.empty())
        task->finished = true;
    task->running = false;
    currentTask = previous;
}

bool RoutineScheduler::DropOrphanedFrames(RoutineTask& task) {
    // The first frame belongs to the task's owner; nested ones may belong to
    // other behaviours.
    for (std::size_t i = 1; i < task.stack.size(); ++i) {
        const Routine::promise_type& promise = task.stack[i].promise();
        if (!promise.ownerLife)
            continue;
        const bool gone = !promise.ownerLife->object || !promise.owner->gameObject() ||
                          !promise.owner->gameObject()->activeInHierarchy();
        if (!gone)
            continue;
        // Frame i goes together with all frames nested in it: with four frames and i = 2, frames 3
        // and 2 are destroyed and frame 1 is on top.
        while (task.stack.size() > i) {
            task.stack.back().destroy();
            task.stack.pop_back();
        }
        task.wait = WaitKind::None; // the awaiting frame goes on as if it had returned
        return true;
    }
    return false;
}

template <class Due> void RoutineScheduler::RunDue(Due due) {
    // Tasks started during the pass are appended past this count and wait for a later pass. Such
    // an append can move the vector's storage, hence the index and the copied pointer.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineTask> task = tasks[i];
        if (task->finished || task->running)
            continue;
        if (!task->owner) {
            task->finished = true;
            continue;
        }
        if ((task->stack.size() > 1 && DropOrphanedFrames(*task)) || due(*task))
            Resume(task);
    }
    Compact();
}

void RoutineScheduler::RunFrameWaits() {
    const TimeState& time = Engine::Current().TimeData();
    RunDue([&](RoutineTask& t) {
        // A wait stamped with frame 10 can end in frame 11 at the earliest.
        if (t.waitFrame >= time.frameCount)
            return false;
        switch (t.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // The small tolerance keeps rounding in the summed time from delaying the wait by
            // another frame.
            return time.time + 1e-9 >= t.until;
        case WaitKind::SecondsRealtime:
            return time.realtimeSinceStartup + 1e-9 >= t.until;
        case WaitKind::Until:
            return !t.condition || t.condition();
        default:
            return false;
        }
    });
}

void RoutineScheduler::RunEndOfFrame() {
    const TimeState& time = Engine::Current().TimeData();
    RunDue([&](RoutineTask& t) {
        // A wait begun earlier in this same frame ends now, while one begun in EndOfFrame or a
        // later phase needs the next frame. This relies on the order of the FramePhase values.
        return t.wait == WaitKind::EndOfFrame &&
               (t.waitFrame < time.frameCount || t.waitPhase < FramePhase::EndOfFrame);
    });
}

void RoutineScheduler::RunFixedUpdate() {
    const TimeState& time = Engine::Current().TimeData();
    RunDue([&](RoutineTask& t) {
        return t.wait == WaitKind::FixedUpdate &&
               (t.waitFixedStep < time.fixedStepCount || t.waitPhase == FramePhase::Fixed);
    });
}

void RoutineScheduler::Compact() {
    // A finished task that is still running has its Resume on the call stack, so it stays until a
    // later pass.
    std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->finished && !t->running; });
}

} // namespace engine
