#pragma once
// Clips the graphics below to its rect (drawing and pointer hits). With
// showMaskGraphic off, the graphic on the mask's own object is not drawn but
// still takes hits.
#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMarks.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    Mask();
    Mask(const Mask& other) = default;

    bool showMaskGraphic() const { return showMaskGraphicValue; }
    void SetShowMaskGraphic(bool value) { CanvasMarks::Set(showMaskGraphicValue, value); }

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

private:
    bool showMaskGraphicValue = true;
};

} // namespace engine
