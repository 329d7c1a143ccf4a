#pragma once
// The behaviours one frame callback (FixedUpdate, Update or LateUpdate) is
// called on, in call order: execution priority, then creation. It holds only
// those the walk will call (started, live, not being destroyed, overriding
// the callback), so the walk reads a dense array of pointers and nothing
// else. The engine keeps membership in step with the behaviours' state.
//
// During a walk positions stay put: a behaviour leaving leaves a null, and
// one joining waits beside the list; it is called in its place in this walk
// when it comes after the behaviour running, in the next one otherwise.
// Nulls and joiners are folded in before the next walk.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

class CallbackList {
public:
    // `index` names the behaviour's slot for this list (Behaviour::callbackSlots).
    explicit CallbackList(int index) : index(index) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // Both do nothing when the behaviour is already in, or out.
    void Join(Behaviour* b);
    void Leave(Behaviour* b);
    // Execution priorities changed: the order is read again before the next walk.
    void Reorder() { reorder = true; }

    // Calls `call(b)` for every member in order; `call` must not throw.
    template <class F> void Walk(F call);

    // Members and nulls in the list proper (tests and benchmarks).
    std::size_t Size() const { return items.size(); }

private:
    struct Key {
        int priority = 0;
        std::uint64_t seq = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Joiner {
        Behaviour* b;
        Key key;
        bool pending; // still to be called in the walk it joined
    };
    static constexpr int JOINING = -2;

    static Key KeyOf(const Behaviour* b);
    // Behaviours are far apart in memory: ask for the next ones' first lines
    // (the vtable pointer, and the start of the derived type's fields) while
    // the current one runs.
    static constexpr std::size_t PREFETCH_AHEAD = 32;
    template <class B> static void Prefetch(const B* b) {
        auto* bytes = reinterpret_cast<const char*>(b);
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + sizeof(B));
    }
    void BeginWalk();
    void EndWalk();
    void Prepare();
    void Append(Behaviour* b, Key key);
    // Where the walk stands: the key of the behaviour being called.
    Key RunningKey() const;
    // Calls the joiners still pending whose key sorts before `bound`.
    template <class F> void CallJoinersBefore(const Key* bound, F& call);

    int index;
    std::vector<Behaviour*> items;
    std::vector<Key> keys; // beside items, kept when an item leaves
    std::size_t nulls = 0;
    bool unsorted = false;
    bool reorder = false;
    int walking = 0;
    std::ptrdiff_t cursor = -1; // index in items of the behaviour being called
    std::vector<Joiner> joiners;
    std::size_t pendingJoiners = 0;
    const Key* runningJoiner = nullptr;
};

template <class F> void CallbackList::Walk(F call) {
    BeginWalk();
    // Joins wait beside the list until the walk ends, so its storage stays put.
    Behaviour* const* data = items.data();
    const std::size_t count = items.size();
    const std::ptrdiff_t outer = cursor;
    for (std::size_t i = 0; i < count; ++i) {
        // A behaviour that left during this walk leaves a null: nothing to fetch.
        if (i + PREFETCH_AHEAD < count)
            if (const Behaviour* ahead = data[i + PREFETCH_AHEAD])
                Prefetch(ahead);
        if (pendingJoiners != 0) [[unlikely]]
            CallJoinersBefore(&keys[i], call);
        if (Behaviour* b = data[i]) {
            cursor = static_cast<std::ptrdiff_t>(i);
            call(b);
        }
    }
    if (pendingJoiners != 0)
        CallJoinersBefore(nullptr, call);
    cursor = outer;
    EndWalk();
}

template <class F> void CallbackList::CallJoinersBefore(const Key* bound, F& call) {
    // A joiner's call may add joiners: look again from the start each time.
    for (;;) {
        std::size_t j = 0;
        while (j < joiners.size() && !joiners[j].pending)
            ++j;
        if (j == joiners.size() || (bound && !(joiners[j].key < *bound)))
            return;
        joiners[j].pending = false;
        --pendingJoiners;
        if (Behaviour* b = joiners[j].b) {
            const Key key = joiners[j].key;
            const Key* outer = runningJoiner;
            runningJoiner = &key;
            call(b);
            runningJoiner = outer;
        }
    }
}

} // namespace engine
