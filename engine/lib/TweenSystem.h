#pragma once
// The engine module that runs every top-level tween once a frame, in the
// animation phase, in creation order (so of two tweens on one value the newer
// writes last). Finished and killed tweens are dropped after the pass; tweens
// created during the pass (in a callback) are first stepped next frame.
#include "engine/core/EngineSystem.h"
#include "engine/lib/TweenCore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TweenSystem final : public EngineSystem {
public:
    static TweenSystem& Get();

    void AnimationUpdate() override;

    void Add(std::shared_ptr<TweenCore> tween);
    // Takes a not-yet-stepped tween out of the top-level list (it joins a
    // sequence). False when it is not there.
    bool Detach(const TweenCore* tween);

    // The live top-level tweens (with `nested`, also those inside sequences)
    // that pass `filter`. A copy, so the caller may run callbacks that start
    // or kill tweens.
    std::vector<std::shared_ptr<TweenCore>> Collect(const std::function<bool(const TweenCore&)>& filter,
                                                    bool nested = false) const;

private:
    std::vector<std::shared_ptr<TweenCore>> tweens;
    std::vector<std::shared_ptr<TweenCore>> added;
    bool updating = false;
};

} // namespace engine
