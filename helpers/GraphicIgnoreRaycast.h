#pragma once
// Lets touches pass through the UI graphic on its object.
#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace helpers {

class GraphicIgnoreRaycast : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(engine::Vector2, engine::Camera*) const override { return false; }
};

} // namespace helpers
