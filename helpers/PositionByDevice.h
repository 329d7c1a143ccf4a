#pragma once
// Picks its object's position (local or world) by the screen's shape.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace helpers {

class PositionByDevice : public engine::Behaviour {
public:
    bool isLocal = false;
    engine::Vector3 normalPosition;
    engine::Vector3 iphoneXPosition;

    void Start() override;
};

} // namespace helpers
