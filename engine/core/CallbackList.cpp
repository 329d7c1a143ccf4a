/*
 * Keeps behaviours in call order while letting them join and leave in the middle of a walk. A
 * behaviour's entry in callbackSlots tells where it stands: -1 is out, JOINING is waiting in
 * joiners, anything else is its index in items. Outside a walk Join appends at once, and the next
 * outermost BeginWalk compacts and sorts.
 */
#include "engine/core/CallbackList.h"

#include "engine/core/Behaviour.h"

#include <algorithm>

namespace engine {

CallbackList::Key CallbackList::KeyOf(const Behaviour* b) {
    return {b->executionPriority, b->creationSeq};
}

void CallbackList::Join(Behaviour* b) {
    int& slot = b->callbackSlots[index];
    if (slot != -1)
        return;
    const Key key = KeyOf(b);
    if (walking == 0) {
        Append(b, key);
        return;
    }
    // Called in this walk when it sorts after the behaviour running now.
    const bool pending = cursor < 0 && !runningJoiner ? true : RunningKey() < key;
    // Keeps joiners sorted by key, so the first pending one found is the next to call.
    auto at =
        std::upper_bound(joiners.begin(), joiners.end(), key, [](const Key& k, const Joiner& j) { return k < j.key; });
    joiners.insert(at, {b, key, pending});
    if (pending)
        ++pendingJoiners;
    slot = JOINING;
}

void CallbackList::Leave(Behaviour* b) {
    int& slot = b->callbackSlots[index];
    if (slot == -1)
        return;
    if (slot == JOINING) {
        for (auto& j : joiners)
            if (j.b == b)
                j.b = nullptr;
    } else {
        // Nulled, not erased: a running walk holds the array's address and count. The key stays,
        // so RunningKey still works when the running behaviour removes itself.
        items[static_cast<std::size_t>(slot)] = nullptr;
        ++nulls;
    }
    slot = -1;
}

CallbackList::Key CallbackList::RunningKey() const {
    // While a joiner runs, cursor still marks the item called before it, so the joiner's key goes
    // first.
    return runningJoiner ? *runningJoiner : keys[static_cast<std::size_t>(cursor)];
}

void CallbackList::Append(Behaviour* b, Key key) {
    if (!keys.empty() && key < keys.back())
        unsorted = true;
    b->callbackSlots[index] = static_cast<int>(items.size());
    items.push_back(b);
    keys.push_back(key);
}

void CallbackList::BeginWalk() {
    // A nested walk must not move items under the outer one.
    if (walking++ == 0)
        Prepare();
}

void CallbackList::EndWalk() {
    if (--walking > 0)
        return;
    // Joiners that left again have a null b; Append turns JOINING into a real index for the rest.
    for (const Joiner& j : joiners)
        if (j.b)
            Append(j.b, j.key);
    joiners.clear();
    pendingJoiners = 0;
}

void CallbackList::Prepare() {
    // A few nulls cost the walk less than moving everything after them.
    if (!unsorted && !reorder && nulls * 4 <= items.size())
        return;
    struct Entry {
        Key key;
        Behaviour* b;
    };
    std::vector<Entry> entries;
    entries.reserve(items.size() - nulls);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Behaviour* b = items[i])
            entries.push_back({reorder ? KeyOf(b) : keys[i], b});
    auto before = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    if (reorder) {
        std::sort(entries.begin(), entries.end(), before);
    } else if (unsorted) {
        // What joined since the last walk is the unsorted tail.
        auto tail = std::is_sorted_until(entries.begin(), entries.end(), before);
        std::sort(tail, entries.end(), before);
        std::inplace_merge(entries.begin(), tail, entries.end(), before);
    }
    items.resize(entries.size());
    keys.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        items[i] = entries[i].b;
        keys[i] = entries[i].key;
        // Positions have shifted; with a stale slot Leave would null another behaviour.
        entries[i].b->callbackSlots[index] = static_cast<int>(i);
    }
    nulls = 0;
    unsorted = reorder = false;
}

} // namespace engine
