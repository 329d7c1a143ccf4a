#pragma once
// An optional marker on a node of a drivable path; it registers with the path.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace taxi {

class FollowPath;

class NodeBehaviour : public engine::Behaviour {
public:
    engine::Ref<FollowPath> path;
    int node = 0;
    float waitTime = 0.0f;
    float speed = 0.0f;

    void Start() override;
};

} // namespace taxi
