#pragma once
// Runs routines for the frame loop. Each task is a stack of coroutine frames
// (nested routines) and one pending wait.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class Behaviour;

enum class FramePhase : std::uint8_t {
    Idle,
    Events,
    Queue,
    SceneLoad,
    Start,
    Fixed,
    Pointer,
    Update,
    Routines,
    Animation,
    LateUpdate,
    Destroy,
    Render,
    EndOfFrame,
    FinalDestroy,
};

struct RoutineTask {
    ~RoutineTask();
    Ref<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;
    std::vector<Routine::Handle> stack;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::function<bool()> condition;
    std::int64_t waitFrame = 0;
    std::int64_t waitFixedStep = 0;
    FramePhase waitPhase = FramePhase::Idle;
    bool running = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Behaviour* owner);

    // Resumes tasks whose wait is over for the given phase.
    void RunFrameWaits();
    void RunEndOfFrame();
    void RunFixedUpdate();

    std::size_t Count() const { return tasks.size(); }
    static RoutineTask* CurrentTask();

private:
    void Resume(const std::shared_ptr<RoutineTask>& task);
    // Drops nested frames whose behaviour was freed or deactivated; true
    // when the awaiting frame should go on now.
    static bool DropOrphanedFrames(RoutineTask& task);
    template <class Due> void RunDue(Due due);
    void Compact();

    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

} // namespace engine
