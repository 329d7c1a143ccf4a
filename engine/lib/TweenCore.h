#pragma once
// The timeline every tween shares: delay, loops, callbacks and play state.
// Subclasses (value tweens, shakes, sequences) give the length of one loop and
// apply an eased position in it to their target. Owned by the TweenSystem
// (top-level tweens) or by the sequence they were added to; handles hold it
// weakly. Internal to engine/lib: game code uses Tween and TweenHandle.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/lib/Easing.h"
#include "engine/lib/LoopType.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0.0f;
    Ease ease = Easing::DEFAULT;
    int loops = 1; // negative: endless
    LoopType loopType = LoopType::Restart;
    std::string id;
    Ref<Object> target;
    Ref<GameObject> targetObject; // the target, or the object it is a component of
    bool hasTarget = false;
    // A target that is not a scene object (a material): the tween dies with it.
    std::weak_ptr<const void> boundLife;
    bool hasBoundLife = false;
    // Started without a target: the component whose callback started it.
    Ref<Object> owner;
    bool hasOwner = false;
    bool unscaledTime = false;
    bool relative = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // State.
    bool killed = false;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool nested = false; // owned by a sequence
    double delayElapsed = 0.0;
    double total = 0.0; // seconds past the delay, over all loops
    int completedLoops = 0;

    // Length of one loop, without the delay.
    virtual float LoopDuration() const = 0;
    bool Endless() const { return loops < 0; }
    // Every loop, without the delay; infinite when endless.
    double FullDuration() const;

    // One frame of a top-level tween: the delay first, then the timeline.
    void Advance(double dt);
    // Moves to `to` seconds past the delay. Moving forward runs the start
    // (first time), update, step-complete and complete callbacks.
    void Goto(double to);
    // Back to the start value, before the delay, with loop counts cleared.
    void Rewind();
    // Goes to the end of the last loop with its callbacks; false (and no
    // effect) for endless tweens.
    bool Finish();

    // Null clears the target.
    void SetTarget(Object* object);
    // Binds a tween without a target to the callback running now, if any.
    void TakeCallbackOwner();
    // True once a tween that had a target lost it (freed or being destroyed).
    // A quiet end: no callbacks.
    bool TargetGone() const;
    // The tween's target is `candidate`, or a component of it.
    bool TargetIs(const Object* candidate) const;

    // Turns a To tween into a From tween; false when the kind has no values.
    virtual bool MakeFrom() { return false; }
    virtual bool IsSequence() const { return false; }

    // Runs a callback, logging (and swallowing) anything it throws.
    static void Fire(const std::function<void()>& callback, const char* what);

protected:
    // Captures the start values, once, when the tween is first reached.
    virtual void Startup() {}
    // `eased` is the eased progress through loop `loopIndex` (already turned
    // round for the backward loops of a yoyo).
    virtual void Apply(float eased, int loopIndex) = 0;
    // Puts the target back at its start values (Rewind of a started tween).
    virtual void RewindValues();
    // Applies normalised time `t` of loop `loopIndex`: yoyo turn, then ease.
    void ApplyAt(float t, int loopIndex);
};

} // namespace engine
