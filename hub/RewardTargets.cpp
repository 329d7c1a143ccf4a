/*
 * Maps each game index to one callback and a Ref to its owner. Grant and HasTarget count an entry
 * only while that Ref still holds, so an entry left behind by a dead owner does nothing.
 */
#include "hub/RewardTargets.h"

#include <map>

namespace hub {
namespace {
struct Target {
    engine::Ref<engine::Behaviour> owner;
    std::function<void()> grant;
};
std::map<int, Target>& Table() {
    static std::map<int, Target> table;
    return table;
}
} // namespace

void RewardTargets::Register(int gameIndex, engine::Behaviour* owner, std::function<void()> grant) {
    Table()[gameIndex] = Target{engine::Ref<engine::Behaviour>(owner), std::move(grant)};
}

void RewardTargets::Unregister(int gameIndex, const engine::Behaviour* owner) {
    auto it = Table().find(gameIndex);
    // The owner must match: if a new manager registered first, the old one's late call leaves the
    // new entry alone.
    if (it != Table().end() && it->second.owner.get() == owner)
        Table().erase(it);
}

bool RewardTargets::Grant(int gameIndex) {
    auto it = Table().find(gameIndex);
    if (it == Table().end() || !it->second.owner)
        return false;
    auto grant = it->second.grant; // the target may unregister itself
    grant();
    return true;
}

bool RewardTargets::HasTarget(int gameIndex) {
    auto it = Table().find(gameIndex);
    return it != Table().end() && it->second.owner;
}

} // namespace hub
