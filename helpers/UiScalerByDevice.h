#pragma once
// Picks the UI scaler's reference resolution by the screen's shape.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class CanvasScaler;
}

namespace helpers {

class UiScalerByDevice : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasScaler> scaler;
    engine::Vector2 normalRes;
    engine::Vector2 iphoneXRes;

    void Start() override;
};

} // namespace helpers
