// Delayed calls by name (Behaviour::Invoke), run in the routine phase.
#include "engine/core/Engine.h"

#include "engine/core/Behaviour.h"

#include <algorithm>

namespace engine {

void Engine::RunInvokes() {
    for (std::size_t i = 0; i < invokes.size(); ++i) {
        PendingInvoke& entry = invokes[i];
        if (entry.cancelled || !entry.owner) {
            entry.cancelled = true;
            continue;
        }
        if (time.time + 1e-9 < entry.at)
            continue;
        // Copied out because the entry, and the function inside it, can move when the vector grows
        // during the call.
        std::function<void()> call = entry.call;
        Behaviour* owner = entry.owner.get();
        // Stepped from the due time, not the current one: due at 2.0 with rate 0.5, the next is
        // 2.5 even if this frame is at 2.2. A one-shot is marked before it runs, so IsInvoking no
        // longer counts it inside its own call.
        if (entry.rate > 0.0f)
            entry.at += entry.rate;
        else
            entry.cancelled = true;
        Guard(owner, "Invoke", call); // may append to invokes: `entry` is stale now
    }
    std::erase_if(invokes, [](const PendingInvoke& e) { return e.cancelled; });
}

void Engine::Invoke(Behaviour* owner, const std::string& name, float delay, float rate, std::function<void()> call) {
    invokes.push_back({Ref<Behaviour>(owner), owner, name, time.time + std::max(0.0f, delay), rate, std::move(call)});
}

// Only marks entries, since erasing would shift the indices of a running RunInvokes. A null name
// cancels all of the owner's calls.
void Engine::CancelInvoke(const Behaviour* owner, const std::string* name) {
    for (auto& entry : invokes)
        if (entry.ownerKey == owner && (!name || entry.name == *name))
            entry.cancelled = true;
}

bool Engine::IsInvoking(const Behaviour* owner, const std::string& name) const {
    for (const auto& entry : invokes)
        if (!entry.cancelled && entry.ownerKey == owner && entry.name == name && entry.owner)
            return true;
    return false;
}

} // namespace engine
