/*
 * Steps a tween along a timeline counted in seconds past its delay. Advance uses up the delay and
 * hands the rest of the frame to Goto, which turns the position into a loop index and a time
 * within the loop, writes the value through ApplyAt and Apply, then runs the callbacks. Finish and
 * Rewind move the same state to either end. `killed` is tested again after callbacks, since a
 * callback may kill the tween it belongs to.
 */
#include "engine/lib/TweenCore.h"

#include "engine/core/CallbackOwner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {
namespace {
// Frame times summed in floats miss loop ends by a hair (50 frames of 0.02f
// make 0.99999998 s); times this close to a boundary count as on it.
constexpr double SNAP = 1e-5;
} // namespace

double TweenCore::FullDuration() const {
    if (Endless())
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(LoopDuration()) * loops;
}

void TweenCore::Advance(double dt) {
    if (killed || completed)
        return;
    if (TargetGone()) { // paused or not: nothing is left to write to
        killed = true;
        return;
    }
    if (!playing)
        return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed + SNAP < delay)
            return;
        // What is left of the frame after the delay goes into the timeline: a delay of 0.5 with
        // 0.49 elapsed and a step of 0.02 leaves 0.01. The max covers a delay that ended a hair
        // early within SNAP.
        dt = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    Goto(total + dt);
    if (completed)
        killed = true;
}

void TweenCore::Goto(double to) {
    if (killed)
        return;
    const bool forward = to >= total;
    if (!started) {
        started = true;
        Startup();
        Fire(onStart, "OnStart");
        if (killed)
            return;
    }

    const double duration = LoopDuration();
    if (duration <= 0.0) {
        // Zero length: every step lands on the end; an endless one counts a
        // loop per step.
        const int done = Endless() ? completedLoops + 1 : loops;
        ApplyAt(1.0f, done - 1);
        Fire(onUpdate, "OnUpdate");
        while (!killed && completedLoops < done) {
            ++completedLoops;
            Fire(onStepComplete, "OnStepComplete");
        }
        if (!killed && !Endless() && !completed) {
            completed = true;
            Fire(onComplete, "OnComplete");
        }
        return;
    }

    const double full = FullDuration();
    to = std::clamp(to, 0.0, full);
    if (full - to < SNAP)
        to = full;
    double loopsPassed = to / duration;
    const double nearest = std::round(loopsPassed);
    if (std::abs(loopsPassed - nearest) * duration < SNAP)
        loopsPassed = nearest;
    // With 3 loops of 0.5 s, 1.25 s is 2.5 loops: index 2, t 0.5, 2 done. At 1.5 s floor would
    // give index 3, so the end is held at index 2 with t 1 and 3 done.
    const bool atEnd = !Endless() && to >= full;
    const int loopIndex = atEnd ? loops - 1 : static_cast<int>(std::floor(loopsPassed));
    const float t = atEnd ? 1.0f : static_cast<float>(loopsPassed - loopIndex);
    const int done = atEnd ? loops : loopIndex;

    ApplyAt(t, loopIndex);
    total = to;
    if (killed)
        return;
    if (forward) {
        Fire(onUpdate, "OnUpdate");
        // One long step can cross several loop ends; each gets its own callback, until one kills
        // the tween.
        while (!killed && completedLoops < done) {
            ++completedLoops;
            Fire(onStepComplete, "OnStepComplete");
        }
        if (killed)
            return;
    }
    completedLoops = done;
    // Moving back off the end clears the flag, so reaching the end again can fire OnComplete
    // again.
    if (!atEnd) {
        completed = false;
    } else if (!completed) {
        completed = true;
        if (forward)
            Fire(onComplete, "OnComplete");
    }
}

// `started` is kept, so the captured start values stay and OnStart does not run again.
void TweenCore::Rewind() {
    delayElapsed = 0.0;
    total = 0.0;
    completedLoops = 0;
    completed = false;
    if (started)
        RewindValues();
}

bool TweenCore::Finish() {
    if (killed || Endless())
        return false;
    if (completed)
        return true;
    // Marks the delay as used up, since Goto works only past it.
    delayElapsed = std::max(delayElapsed, static_cast<double>(delay));
    Goto(FullDuration());
    return true;
}

void TweenCore::SetTarget(Object* object) {
    target = object;
    hasTarget = object != nullptr;
    // The local `owner` hides the member of that name. It becomes the target itself or the object
    // its component sits on, whose parents TargetGone climbs.
    GameObject* owner = dynamic_cast<GameObject*>(object);
    if (!owner)
        if (auto* component = dynamic_cast<Component*>(object))
            owner = component->gameObject();
    targetObject = owner;
}

void TweenCore::TakeCallbackOwner() {
    if (const Object* running = CallbackOwner::Current()) {
        owner = const_cast<Object*>(running);
        hasOwner = true;
    }
}

bool TweenCore::TargetGone() const {
    if (hasBoundLife && boundLife.expired())
        return true;
    if (hasOwner && !IsAlive(owner.get()))
        return true;
    if (!hasTarget)
        return false;
    const Object* object = target.get();
    if (!object || object->IsDestroyRequested())
        return true;
    // A destroy is requested on the root of a tree and reaches the children
    // only at the destroy point; until then the tween must already let go.
    for (const Transform* t = targetObject ? targetObject->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->IsDestroyRequested())
            return true;
    return false;
}

bool TweenCore::TargetIs(const Object* candidate) const {
    if (!hasTarget || !candidate)
        return false;
    const Object* own = target.get();
    return own && (own == candidate || static_cast<const Object*>(targetObject.get()) == candidate);
}

void TweenCore::Fire(const std::function<void()>& callback, const char* what) {
    if (!callback)
        return;
    // An exception let through would leave Goto half done and TweenSystem::AnimationUpdate with
    // `updating` still set.
    try {
        callback();
    } catch (const std::exception& e) {
        LogError(Str("Exception in tween ", what, ": ", e.what()));
    } catch (...) {
        LogError(Str("Exception in tween ", what));
    }
}

void TweenCore::RewindValues() {
    ApplyAt(0.0f, 0);
}

void TweenCore::ApplyAt(float t, int loopIndex) {
    // Odd loops of a yoyo run backward, and the turn comes before the ease: t 0.25 in loop 1 is
    // eased as 0.75.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1)
        t = 1.0f - t;
    Apply(Easing::Evaluate(ease, t), loopIndex);
}

} // namespace engine
