/*
 * Adds the component to its path's list of node behaviours at start, or does nothing when no path
 * is set.
 */
#include "games/taxi/road/NodeBehaviour.h"

#include "games/taxi/driving/FollowPath.h"

namespace taxi {

void NodeBehaviour::Start() {
    if (path)
        path->nodesBehaviour.emplace_back(this);
}

} // namespace taxi
