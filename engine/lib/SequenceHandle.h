#pragma once
// A handle to a sequence: tweens, intervals and callbacks on one timeline.
//   auto seq = Tween::Sequence();
//   seq.Append(Tween::Scale(t, 1.2f, 0.2f)).AppendInterval(0.5f).Append(Tween::Scale(t, 1.0f, 0.2f));
//   seq.SetLoops(4);
// A tween added to a sequence belongs to it: it must be fresh (not yet
// stepped, in no other sequence), its own control calls are refused, and it
// is controlled through the sequence. Add everything before the sequence's
// first step.
#include "engine/lib/TweenHandle.h"

#include <functional>
#include <memory>

namespace engine {

class SequenceTween;

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}

    // After everything already there.
    SequenceHandle& Append(const TweenHandle& tween);
    // At the same time as the last added tween.
    SequenceHandle& Join(const TweenHandle& tween);
    // At `seconds` from the sequence's start.
    SequenceHandle& Insert(float seconds, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    // Shifts everything already there later.
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float seconds, std::function<void()> callback);

private:
    // The sequence when it can still take additions, else null (logged).
    SequenceTween* Open(const char* what) const;
    // The tween to add when it may join this sequence, else null (logged).
    std::shared_ptr<TweenCore> Adopt(const TweenHandle& tween, const char* what) const;
};

} // namespace engine
