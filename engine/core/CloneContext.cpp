/*
 * Nests recording contexts per thread and patches the recorded Refs at the end.
 */
#include "engine/core/CloneContext.h"

namespace engine {

CloneContext::CloneContext() : previous(clone_detail::current) {
    clone_detail::current = this;
}
CloneContext::~CloneContext() {
    if (!applied)
        clone_detail::current = previous;
}

void CloneContext::Moved(void* from, void* to) {
    // Whatever `to` held before is replaced, so its old record goes even when `from` has none.
    fixups.erase(to);
    auto it = fixups.find(from);
    if (it == fixups.end())
        return;
    Fixup fixup = it->second;
    fixups.erase(it);
    fixups[to] = fixup;
}

void CloneContext::Apply() {
    // Recording here stops first, so patching adds nothing to fixups during the loop.
    clone_detail::current = previous;
    applied = true;
    for (const auto& [ref, fixup] : fixups)
        if (auto it = copies.find(fixup.target); it != copies.end())
            fixup.patch(ref, it->second);
    fixups.clear();
}

} // namespace engine
