/*
 * Adds tweens, intervals and callbacks to a sequence through a weak handle. Each call first gets
 * the live sequence from Open; those taking a tween then pass it through Adopt, which takes it off
 * the TweenSystem. A refused call changes nothing and still returns the handle, so a chain carries
 * on with its next link.
 */
#include "engine/lib/SequenceHandle.h"

#include "engine/core/Log.h"
#include "engine/lib/SequenceTween.h"
#include "engine/lib/TweenSystem.h"

namespace engine {

// A dead handle or one to a plain tween gives null without a log; only a sequence that has started
// is reported. The IsSequence test is what allows the cast below.
SequenceTween* SequenceHandle::Open(const char* what) const {
    auto self = Live();
    if (!self || !self->IsSequence())
        return nullptr;
    if (self->started) {
        LogError(Str("Sequence ", what, " refused: the sequence has already started"));
        return nullptr;
    }
    return static_cast<SequenceTween*>(self.get());
}

std::shared_ptr<TweenCore> SequenceHandle::Adopt(const TweenHandle& tween, const char* what) const {
    auto child = tween.Live();
    auto self = Live();
    if (!child || !self) {
        if (self)
            LogError(Str("Sequence ", what, " refused: the tween is not alive"));
        return nullptr;
    }
    // Looks through all nested levels: if A holds B, B.Append(A) finds B among A's children and is
    // refused. Such a cycle would make LoopDuration recurse without end.
    bool loop = child == self;
    if (child->IsSequence())
        static_cast<SequenceTween&>(*child).ForEachChild(
            [&](const std::shared_ptr<TweenCore>& inner) { loop = loop || inner == self; });
    if (loop) {
        LogError(Str("Sequence ", what, " refused: a sequence cannot contain itself"));
        return nullptr;
    }
    // Time spent waiting in the delay counts as having run.
    if (child->nested || child->started || child->delayElapsed > 0.0) {
        LogError(Str("Sequence ", what, " refused: the tween has already run or belongs to a sequence"));
        return nullptr;
    }
    // Done after all checks, so a refused tween stays with the system. `child` keeps it alive
    // until the sequence takes it.
    TweenSystem::Get().Detach(child.get());
    return child;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // Open comes first: Adopt detaches the tween, which would be left without an owner if the
    // sequence then refused it.
    if (auto* sequence = Open("Append"))
        if (auto child = Adopt(tween, "Append"))
            sequence->Append(std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto* sequence = Open("Join"))
        if (auto child = Adopt(tween, "Join"))
            sequence->Join(std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float seconds, const TweenHandle& tween) {
    if (auto* sequence = Open("Insert"))
        if (auto child = Adopt(tween, "Insert"))
            sequence->Insert(seconds, std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto* sequence = Open("AppendInterval"))
        sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto* sequence = Open("PrependInterval"))
        sequence->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (auto* sequence = Open("AppendCallback"))
        sequence->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto* sequence = Open("InsertCallback"))
        sequence->InsertCallback(seconds, std::move(callback));
    return *this;
}

} // namespace engine
