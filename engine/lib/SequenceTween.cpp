/*
 * Plays child tweens and callbacks from one list of entries, each with a start time. Apply turns
 * loop progress into a timeline position, Sweep takes the entries there in order, and Visit
 * converts the position to a child's local time or fires a callback. `position` and `appliedLoop`
 * remember the last step, which decides the direction and whether a loop was crossed.
 */
#include "engine/lib/SequenceTween.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

SequenceTween::SequenceTween() {
    ease = Ease::Linear;
}

// A child at 1 with delay 0.5 and full duration 2 ends at 3.5. `padding` is the least length, and
// the only way intervals and callbacks count.
float SequenceTween::LoopDuration() const {
    // Children may change their delay or loops after being added, so the
    // length is measured, not stored.
    float end = padding;
    for (const Entry& entry : entries)
        if (entry.tween)
            end = std::max(end, entry.start + entry.tween->delay + static_cast<float>(entry.tween->FullDuration()));
    return end;
}

void SequenceTween::Place(float at, std::shared_ptr<TweenCore> child) {
    if (!child)
        return;
    // An endless child would give the timeline no finite length.
    if (child->Endless()) {
        LogWarning("An endless tween inside a sequence plays one loop");
        child->loops = 1;
    }
    child->nested = true;
    lastStart = std::max(0.0f, at);
    entries.push_back({std::move(child), {}, lastStart});
}

void SequenceTween::Append(std::shared_ptr<TweenCore> child) {
    Place(LoopDuration(), std::move(child));
}
void SequenceTween::Join(std::shared_ptr<TweenCore> child) {
    Place(lastStart, std::move(child));
}
void SequenceTween::Insert(float at, std::shared_ptr<TweenCore> child) {
    Place(at, std::move(child));
}

void SequenceTween::AppendInterval(float seconds) {
    // Stores the new total, not the gap: 2 seconds plus an interval of 0.5 gives 2.5, where the
    // next Append lands.
    padding = LoopDuration() + std::max(0.0f, seconds);
}

void SequenceTween::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    for (Entry& entry : entries)
        entry.start += seconds;
    // Shifted as well, so a later Join still lines up with the same tween.
    lastStart += seconds;
    padding += seconds;
    padding = std::max(padding, LoopDuration());
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
    InsertCallback(LoopDuration(), std::move(callback));
}

void SequenceTween::InsertCallback(float at, std::function<void()> callback) {
    at = std::max(0.0f, at);
    entries.push_back({nullptr, std::move(callback), at});
    padding = std::max(padding, at);
}

void SequenceTween::ForEachChild(const std::function<void(const std::shared_ptr<TweenCore>&)>& visit) const {
    for (const Entry& entry : entries) {
        if (!entry.tween)
            continue;
        visit(entry.tween);
        if (entry.tween->IsSequence())
            static_cast<const SequenceTween&>(*entry.tween).ForEachChild(visit);
    }
}

void SequenceTween::Apply(float eased, int loopIndex) {
    const float length = LoopDuration();
    if (appliedLoop >= 0 && loopIndex != appliedLoop) {
        if (loopIndex > appliedLoop) {
            // Play out the loop that just ended before starting the next.
            const bool wasBackward = loopType == LoopType::Yoyo && appliedLoop % 2 == 1;
            Sweep(wasBackward ? 0.0f : length);
            if (killed)
                return;
            // A yoyo loop starts where the last one ended, so its children stay as they are.
            if (loopType != LoopType::Yoyo)
                RewindChildren();
        } else {
            RewindChildren();
        }
    }
    appliedLoop = loopIndex;
    Sweep(std::clamp(eased, 0.0f, 1.0f) * length);
}

// Entries are visited in the order added, and in reverse when going back, so later changes to a
// shared target are undone first. The size is read on each pass because a callback may add
// entries.
void SequenceTween::Sweep(float to) {
    const bool forward = to >= position;
    if (forward) {
        for (std::size_t i = 0; i < entries.size() && !killed; ++i)
            Visit(entries[i], to, true);
    } else {
        for (std::size_t i = entries.size(); i-- > 0 && !killed;)
            Visit(entries[i], to, false);
    }
    position = to;
}

void SequenceTween::Visit(Entry& entry, float to, bool forward) {
    if (!entry.tween) {
        // Moving back before a callback arms it again; it fires on the way forward only.
        if (to < entry.start) {
            entry.fired = false;
        } else if (forward && !entry.fired) {
            entry.fired = true;
            Fire(entry.callback, "sequence callback");
        }
        return;
    }
    // A callback may add entries and move the vector: hold the child, not
    // the entry.
    std::shared_ptr<TweenCore> child = entry.tween;
    if (child->killed)
        return;
    if (child->TargetGone()) {
        child->killed = true;
        return;
    }
    const double local = static_cast<double>(to) - entry.start - child->delay;
    if (local < 0.0) {
        // Only a child that has moved is rewound, so one already at its start isn't rewound on
        // every step.
        if (child->started && (child->total > 0.0 || child->completed))
            child->Rewind();
        return;
    }
    const double full = child->FullDuration();
    const double at = std::min(local, full);
    // Skips a child already standing at this time, such as a finished one. A child of zero length
    // still gets its first Goto, through `started`.
    if (!child->started || at != child->total || (at >= full && !child->completed))
        child->Goto(at);
}

void SequenceTween::RewindValues() {
    RewindChildren();
    appliedLoop = -1;
}

// Last added first, so where children share a target the earliest one's start value is what
// remains.
void SequenceTween::RewindChildren() {
    for (std::size_t i = entries.size(); i-- > 0;) {
        Entry& entry = entries[i];
        entry.fired = false;
        if (entry.tween && entry.tween->started && !entry.tween->killed)
            entry.tween->Rewind();
    }
    position = 0.0f;
}

} // namespace engine
