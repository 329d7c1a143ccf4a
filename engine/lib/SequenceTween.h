#pragma once
// A tween made of other tweens and callbacks placed on one timeline. The
// sequence owns what was added to it; each child starts (and reads its start
// value) when the sequence first reaches it, so appended moves chain. A child
// whose target dies goes inert and the rest of the sequence plays on.
#include "engine/lib/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SequenceTween final : public TweenCore {
public:
    SequenceTween();

    float LoopDuration() const override;
    bool IsSequence() const override { return true; }

    // `child` must be a fresh top-level tween (not yet updated, not in
    // another sequence); the caller takes it out of the top-level list.
    void Append(std::shared_ptr<TweenCore> child);
    void Join(std::shared_ptr<TweenCore> child);
    void Insert(float at, std::shared_ptr<TweenCore> child);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

    // Visits the children, depth first.
    void ForEachChild(const std::function<void(const std::shared_ptr<TweenCore>&)>& visit) const;

private:
    struct Entry {
        std::shared_ptr<TweenCore> tween; // empty for a callback
        std::function<void()> callback;
        float start = 0.0f;
        bool fired = false;
    };

    void Place(float at, std::shared_ptr<TweenCore> child);
    void Apply(float eased, int loopIndex) override;
    void RewindValues() override;
    void RewindChildren();
    // Drives every child to timeline position `to`.
    void Sweep(float to);
    void Visit(Entry& entry, float to, bool forward);

    std::vector<Entry> entries;
    float padding = 0.0f;   // length set by intervals and callbacks
    float lastStart = 0.0f; // where the last tween was placed, for Join
    float position = 0.0f;  // last applied position on the timeline
    int appliedLoop = -1;
};

} // namespace engine
