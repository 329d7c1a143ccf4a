#include "engine/core/CloneContext.h"

namespace engine {
namespace {
thread_local CloneContext* current = nullptr;
}

CloneContext::CloneContext() : previous(current) {
    current = this;
}
CloneContext::~CloneContext() {
    if (!applied)
        current = previous;
}
CloneContext* CloneContext::Current() {
    return current;
}

void CloneContext::Apply() {
    current = previous;
    applied = true;
    for (const Fixup& fixup : fixups)
        if (auto it = copies.find(fixup.target); it != copies.end())
            fixup.patch(fixup.ref, it->second);
    fixups.clear();
}

} // namespace engine
