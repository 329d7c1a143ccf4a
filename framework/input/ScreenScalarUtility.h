#pragma once
// Screen measures in pixels or in percent of a viewport, turned into pixels.
// The product is formed as (side x value) x 0.01 in single precision, so
// 10 % of 1080 is exactly 108.
#include "engine/core/Rect.h"

namespace engine {
class Camera;
}

namespace UniButton {

enum class EScreenScalarUnit {
    Pixel = 0,
    ScreenPercent = 1,
    ScreenHeightPercent = 2,
    ScreenWidthPercent = 3,
    ScreenMaxDimensionPercent = 4,
    ScreenMinDimensionPercent = 5,
};

// Along which screen axis a scalar is measured.
enum class EScreenScalarUseOrientation { Height = 0, Width = 1 };

enum class EScreenDocking;

class ScreenScalarUtility {
public:
    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit, EScreenScalarUseOrientation orientation,
                                          const engine::Rect& viewport);
    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit, EScreenScalarUseOrientation orientation,
                                          const engine::Camera& camera);
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation, EScreenDocking docking,
                                                 const engine::Rect& viewport);
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation, EScreenDocking docking,
                                                 const engine::Camera& camera);
    static bool IsUnitInPercent(EScreenScalarUnit unit);
    static float ConvertPercentFromDecimalToInspectorUnit(float value) { return value * 0.01f; }
};

} // namespace UniButton
