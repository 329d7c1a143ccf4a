#include "helpers/FireEvent.h"

#include <algorithm>

namespace helpers {

FireEvent::ListenerId FireEvent::AddListener(Action action) {
    if (!action)
        return 0;
    if (invoked) {
        action();
        return 0;
    }
    const ListenerId id = nextId++;
    actions.push_back({id, std::move(action)});
    return id;
}

void FireEvent::RemoveListener(ListenerId id) {
    auto it = std::find_if(actions.begin(), actions.end(), [id](const Entry& e) { return e.id == id && id != 0; });
    if (it == actions.end())
        return;
    if (raising > 0)
        it->id = 0; // the raise walks by index; drop it afterwards
    else
        actions.erase(it);
}

void FireEvent::Invoke() {
    if (invoked)
        return;
    struct RaiseGuard {
        FireEvent& owner;
        explicit RaiseGuard(FireEvent& e) : owner(e) { ++owner.raising; }
        ~RaiseGuard() {
            if (--owner.raising == 0)
                owner.Compact();
        }
    } guard(*this);
    // Listeners added during the raise run in it too: the latch fires after them.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].id == 0)
            continue;
        Action action = actions[i].action; // the list may grow while it runs
        action();
    }
    invoked = true;
}

void FireEvent::Reset() {
    invoked = false;
    if (raising > 0)
        for (Entry& e : actions)
            e.id = 0;
    else
        actions.clear();
}

std::size_t FireEvent::ListenerCount() const {
    return static_cast<std::size_t>(std::count_if(actions.begin(), actions.end(), [](const Entry& e) { return e.id; }));
}

void FireEvent::Compact() {
    std::erase_if(actions, [](const Entry& e) { return e.id == 0; });
}

} // namespace helpers
