/*
 * Turns a scalar in pixels or percent into a pixel distance, and that distance into a docked
 * screen coordinate. The viewport overloads do the work, while the camera overloads pass on the
 * camera's pixelRect. Distances depend only on the viewport's size; its position enters when
 * ScreenDockingUtility docks the coordinate.
 */
#include "framework/input/ScreenScalarUtility.h"

#include "framework/input/ScreenDockingUtility.h"

#include "engine/render/Camera.h"

namespace UniButton {

namespace {
// The value is not clamped: a negative percentage gives a negative distance, and one above 100
// exceeds the side.
float Percent(float side, float value) {
    const float product = side * value;
    return product * 0.01f;
}
} // namespace

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                                    EScreenScalarUseOrientation orientation,
                                                    const engine::Rect& viewport) {
    const float w = viewport.width;
    const float h = viewport.height;
    // Only ScreenPercent looks at the orientation; the other percent units fix their side
    // themselves. For 50 on 1920 by 1080, ScreenPercent gives 540 along Height and 960 along
    // Width, while the max unit gives 960 and the min unit 540 along both.
    switch (unit) {
    case EScreenScalarUnit::Pixel:
        return value;
    case EScreenScalarUnit::ScreenPercent:
        if (orientation == EScreenScalarUseOrientation::Height)
            return Percent(h, value);
        if (orientation == EScreenScalarUseOrientation::Width)
            return Percent(w, value);
        return 0.0f;
    case EScreenScalarUnit::ScreenHeightPercent:
        return Percent(h, value);
    case EScreenScalarUnit::ScreenWidthPercent:
        return Percent(w, value);
    case EScreenScalarUnit::ScreenMaxDimensionPercent:
        return Percent(h > w ? h : w, value);
    case EScreenScalarUnit::ScreenMinDimensionPercent:
        return Percent(h < w ? h : w, value);
    }
    // Reached only by a value outside the enumerators, since each of them returns inside the
    // switch.
    return 0.0f;
}

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                                    EScreenScalarUseOrientation orientation,
                                                    const engine::Camera& camera) {
    return GetScreenDistanceInPixel(value, unit, orientation, camera.pixelRect());
}

float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                           EScreenScalarUseOrientation orientation,
                                                           EScreenDocking docking, const engine::Rect& viewport) {
    // The offset must be in pixels before docking. 10 percent of a height of 1080 is 108, so
    // docked to the top of a viewport at the origin it yields y = 1080 - 108 = 972.
    return ScreenDockingUtility::ComputeDockedScreenPoint(GetScreenDistanceInPixel(value, unit, orientation, viewport),
                                                          orientation, docking, viewport);
}

float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                           EScreenScalarUseOrientation orientation,
                                                           EScreenDocking docking, const engine::Camera& camera) {
    return GetScreenPointCoordinateInPixel(value, unit, orientation, docking, camera.pixelRect());
}

// Relies on the percent units being numbered 1 to 5 without a gap and on Pixel being 0. A percent
// unit added outside that range needs this test changed too.
bool ScreenScalarUtility::IsUnitInPercent(EScreenScalarUnit unit) {
    const int value = static_cast<int>(unit);
    return value >= 1 && value <= 5;
}

} // namespace UniButton
