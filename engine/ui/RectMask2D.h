#pragma once
// Clips the graphics below to its rect (drawing and pointer hits), without
// needing a graphic of its own.
#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    RectMask2D();
    RectMask2D(const RectMask2D& other) = default;

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;
};

} // namespace engine
