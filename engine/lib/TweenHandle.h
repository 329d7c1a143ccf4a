#pragma once
// A weak handle to a tween with its fluent settings:
//   Tween::Move(t, to, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Every call stays safe after the tween died (finished, killed, or its target
// destroyed): it does nothing, and the queries answer "not active".
#include "engine/core/CloneContext.h"
#include "engine/lib/Easing.h"
#include "engine/lib/LoopType.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;
class TweenCore;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core(std::move(core)) {}
    // Copied while Instantiate copies an object, a handle starts empty: the
    // tween belongs to the original.
    TweenHandle(const TweenHandle& other) : core(CloneContext::Current() ? std::weak_ptr<TweenCore>() : other.core) {}
    TweenHandle& operator=(const TweenHandle& other) {
        core = CloneContext::Current() ? std::weak_ptr<TweenCore>() : other.core;
        return *this;
    }
    TweenHandle(TweenHandle&&) noexcept = default;
    TweenHandle& operator=(TweenHandle&&) noexcept = default;

    TweenHandle& SetEase(Ease ease);
    // Before the tween starts running only.
    TweenHandle& SetDelay(float seconds);
    // A negative count loops without end; 0 counts as 1.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetId(std::string id);
    // The tween dies quietly (no callbacks) once its target is destroyed, and
    // Tween::Kill(target) finds it. Target tweens set this themselves.
    TweenHandle& SetTarget(Object* target);
    // True: runs on unscaled time, so it keeps going at time scale 0.
    TweenHandle& SetUpdate(bool unscaledTime);
    // The end value is an offset from the value at the start.
    TweenHandle& SetRelative(bool relative = true);
    // Turns the tween round: the target jumps to the end value now and tweens
    // back to where it was. Set SetRelative first if wanted.
    TweenHandle& From();

    // OnStart runs once, when the delay is over; OnUpdate after every step;
    // OnStepComplete at the end of each loop; OnComplete once at the end (never
    // for a killed tween). All run on the main thread in the animation phase.
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnStepComplete(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);

    // Ends the tween; with `complete` it first jumps to the end and runs its
    // completion callbacks.
    void Kill(bool complete = false);
    // Jumps to the end with the completion callbacks and ends the tween.
    // Endless tweens ignore it.
    void Complete();
    void Pause();
    void Play();
    // Back to the start (delay included) and playing.
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds played past the delay, over all loops.
    float Elapsed() const;

private:
    friend class SequenceHandle;
    // The tween when it is alive, else null.
    std::shared_ptr<TweenCore> Live() const;
    // Same, for the control calls, which tweens inside a sequence refuse.
    std::shared_ptr<TweenCore> Controllable(const char* what) const;

    std::weak_ptr<TweenCore> core;
};

} // namespace engine
