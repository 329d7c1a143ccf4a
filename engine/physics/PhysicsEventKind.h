/*
 * Numbers the events in the order PhysicsEventQueue needs to index its callbacks: TriggerStay
 * gives 4 - 3 = 1.
 */
#pragma once
#include <cstdint>

namespace engine {

enum class PhysicsEventKind : std::uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};

} // namespace engine
