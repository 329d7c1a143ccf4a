#pragma once
// Handles of a path node given as offsets from its path's object, instead of
// as child objects.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace taxi {

class NodePath : public engine::Behaviour {
public:
    NodePath();
    NodePath(const NodePath& other) = default;

    engine::Vector3 handler1; // incoming
    engine::Vector3 handler2; // outgoing

    // 0: handler1, 1: handler2, anything else the zero vector.
    engine::Vector3 getHandlerPositionByIndex(int index) const;
    // 0 and 1 set a handle; other indices are ignored.
    void setHandlerByIndex(int index, const engine::Vector3& position);
};

} // namespace taxi
