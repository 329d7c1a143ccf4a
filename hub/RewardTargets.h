#pragma once
// The games' reward targets, by game index. A game registers its target when
// its manager is created; the registration holds a Ref to the manager, so a
// reward for a game that is not loaded reaches nothing. The hub never includes
// a game header.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace hub {

class RewardTargets {
public:
    // `grant` runs only while `owner` is alive.
    static void Register(int gameIndex, engine::Behaviour* owner, std::function<void()> grant);
    static void Unregister(int gameIndex, const engine::Behaviour* owner);
    // Calls the live target of the index; false when there is none.
    static bool Grant(int gameIndex);
    static bool HasTarget(int gameIndex);
};

} // namespace hub
