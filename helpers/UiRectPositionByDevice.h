#pragma once
// Holds a UI rect for device-dependent placement; it does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace helpers {

class UiRectPositionByDevice : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> target;
};

} // namespace helpers
