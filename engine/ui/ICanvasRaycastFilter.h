#pragma once
// A component that can veto pointer hits on the graphics of its object and
// of the objects below it (masks use it to stop hits outside their rect).
#include "engine/core/Vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // `eventCamera` is null for overlay canvases.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const = 0;
};

} // namespace engine
