#pragma once
// Routines: C++20 coroutines owned by a Behaviour and resumed by the frame
// loop. A routine body co_awaits one of the waits below, or another Routine
// (which runs at once, nested, and resumes the caller when it ends).
#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Behaviour;

class Routine {
public:
    struct promise_type {
        promise_type() = default;
        // A routine that is a member of a behaviour (or takes one first)
        // belongs to it: nested in another's routine, it stops with it.
        template <class Self, class... Args> explicit promise_type(Self& self, Args&...) {
            if constexpr (std::is_base_of_v<Behaviour, std::remove_cvref_t<Self>>) {
                owner = &self;
                ownerLife = static_cast<const Object&>(self).Life();
            }
        }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::exception_ptr error;
        const Behaviour* owner = nullptr;
        std::shared_ptr<ObjectLife> ownerLife;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle;
        handle = nullptr;
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle); }

    // Nested routine: runs now, the caller resumes when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    Handle handle = nullptr;
};

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    FixedUpdate,
    Until,
    Nested
};

struct RoutineTask;

// Handle to a started routine; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task(std::move(task)) {}
    // Copied while Instantiate copies an object, a handle starts empty: the
    // routine belongs to the original.
    RoutineHandle(const RoutineHandle& other) : task(CloneContext::Current() ? nullptr : other.task) {}
    RoutineHandle& operator=(const RoutineHandle& other) {
        task = CloneContext::Current() ? nullptr : other.task;
        return *this;
    }
    RoutineHandle(RoutineHandle&&) noexcept = default;
    RoutineHandle& operator=(RoutineHandle&&) noexcept = default;
    bool IsRunning() const;
    explicit operator bool() const { return static_cast<bool>(task); }
    const std::shared_ptr<RoutineTask>& Task() const { return task; }

    // Waits until the other routine has ended.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineTask> task;
};

namespace routine_detail {
void Suspend(WaitKind kind, double seconds = 0.0, std::function<bool()> condition = {});
}

// One frame: resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::Suspend(WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Scaled time (stands still at time scale 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::Suspend(WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::Suspend(WaitKind::SecondsRealtime, seconds); }
    void await_resume() const noexcept {}
};

// After rendering, at the end of the current frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::Suspend(WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// After the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::Suspend(WaitKind::FixedUpdate); }
    void await_resume() const noexcept {}
};

// Checked once a frame in the routine phase, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const { routine_detail::Suspend(WaitKind::Until, 0.0, condition); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const {
        auto c = condition;
        routine_detail::Suspend(WaitKind::Until, 0.0, [c] { return !c(); });
    }
    void await_resume() const noexcept {}
};

} // namespace engine
