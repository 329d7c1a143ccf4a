/*
 * Hashes an object's component count and instance ids, in order, into the key by which Refresh
 * notices changed components.
 */
#include "engine/physics/PhysicsReceivers.h"

namespace engine {

std::uint64_t PhysicsReceivers::ComponentKey(const GameObject& object) {
    std::uint64_t key = object.Components().size();
    for (const auto& c : object.Components())
        key = (key * 0x100000001B3ull) ^ static_cast<std::uint32_t>(c->GetInstanceID());
    return key;
}

} // namespace engine
