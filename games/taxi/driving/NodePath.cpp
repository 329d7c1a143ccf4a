/*
 * Gives indexed access to a path node's two handles; it only holds data, so it turns frame
 * callbacks off.
 */
#include "games/taxi/driving/NodePath.h"

namespace taxi {

NodePath::NodePath() {
    SetReceivesFrameCallbacks(false);
}

engine::Vector3 NodePath::getHandlerPositionByIndex(int index) const {
    if (index == 0)
        return handler1;
    if (index == 1)
        return handler2;
    return engine::Vector3::zero();
}

void NodePath::setHandlerByIndex(int index, const engine::Vector3& position) {
    if (index == 0)
        handler1 = position;
    else if (index == 1)
        handler2 = position;
}

} // namespace taxi
