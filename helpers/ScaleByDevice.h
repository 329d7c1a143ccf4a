#pragma once
// Picks its object's local scale by the screen's shape.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace helpers {

class ScaleByDevice : public engine::Behaviour {
public:
    engine::Vector3 normalScale = engine::Vector3::one();
    engine::Vector3 iphoneXScale = engine::Vector3::one();

    void Start() override;
};

} // namespace helpers
