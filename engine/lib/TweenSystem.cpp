/*
 * Owns the tweens that are not part of a sequence and steps them once per AnimationUpdate. While
 * `updating` is set, the main list keeps its size: Add puts newcomers in `added`, and Detach and
 * kills only mark a tween. Once the loop is done, marked tweens are erased and the newcomers join
 * at the end, which keeps creation order.
 */
#include "engine/lib/TweenSystem.h"

#include "engine/core/CallbackOwner.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/lib/SequenceTween.h"

#include <algorithm>

namespace engine {

TweenSystem& TweenSystem::Get() {
    return Engine::Current().System<TweenSystem>();
}

void TweenSystem::AnimationUpdate() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    updating = true;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        // The list does not change during the pass (new tweens wait in
        // `added`, kills only mark), so the pointer stays good.
        TweenCore* tween = tweens[i].get();
        if (tween->killed || tween->nested)
            continue;
        // Tweens its callbacks start belong to its owner (or its target).
        CallbackOwner::Scope running(tween->hasOwner ? tween->owner.get() : tween->target.get());
        tween->Advance(tween->unscaledTime ? unscaled : scaled);
    }
    updating = false;
    std::erase_if(tweens, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
    for (auto& tween : added)
        if (!tween->killed && !tween->nested)
            tweens.push_back(std::move(tween));
    added.clear();
}

// The update loop reads `tweens.size()` anew each round, so a tween appended there would be
// stepped in the same frame.
void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    (updating ? added : tweens).push_back(std::move(tween));
}

// Outside a pass the list's reference is dropped at once, so the caller must hold its own to keep
// the tween alive.
bool TweenSystem::Detach(const TweenCore* tween) {
    for (auto* list : {&tweens, &added}) {
        auto it = std::find_if(list->begin(), list->end(), [tween](const auto& t) { return t.get() == tween; });
        if (it == list->end())
            continue;
        if (updating)
            (*it)->nested = true; // dropped from the list after the pass
        else
            list->erase(it);
        return true;
    }
    return false;
}

std::vector<std::shared_ptr<TweenCore>> TweenSystem::Collect(const std::function<bool(const TweenCore&)>& filter,
                                                             bool nested) const {
    std::vector<std::shared_ptr<TweenCore>> found;
    auto consider = [&](const std::shared_ptr<TweenCore>& tween) {
        if (!tween->killed && filter(*tween))
            found.push_back(tween);
    };
    for (const auto* list : {&tweens, &added})
        for (const auto& tween : *list) {
            if (tween->killed || tween->nested)
                continue;
            consider(tween);
            // Children are offered to the filter even when the sequence itself fails it.
            // IsSequence also makes the cast valid.
            if (nested && tween->IsSequence())
                static_cast<const SequenceTween&>(*tween).ForEachChild(consider);
        }
    return found;
}

} // namespace engine
