#pragma once
// Docking of screen points and rectangles to a corner or the centre of a
// viewport (pixels, origin bottom left). Offsets count inward from the
// docked edge.
#include "framework/input/ScreenScalarUtility.h"

#include "engine/core/Rect.h"

namespace UniButton {

enum class EScreenDocking { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3, Center = 4 };

class ScreenDockingUtility {
public:
    static bool LeftDocking(EScreenDocking d) {
        return d == EScreenDocking::BottomLeft || d == EScreenDocking::TopLeft;
    }
    static bool RightDocking(EScreenDocking d) {
        return d == EScreenDocking::BottomRight || d == EScreenDocking::TopRight;
    }
    static bool BottomDocking(EScreenDocking d) {
        return d == EScreenDocking::BottomLeft || d == EScreenDocking::BottomRight;
    }
    static bool TopDocking(EScreenDocking d) { return d == EScreenDocking::TopLeft || d == EScreenDocking::TopRight; }
    static bool CenterDocking(EScreenDocking d) { return d == EScreenDocking::Center; }

    // A y coordinate for Height, an x coordinate for Width.
    static float ComputeDockedScreenPoint(float offset, EScreenScalarUseOrientation orientation, EScreenDocking docking,
                                          const engine::Rect& viewport);
    // Centre docking puts the rectangle's centre at the viewport's centre
    // minus the offset.
    static engine::Rect ComputeDockedScreenRectangle(const engine::Rect& local, EScreenDocking docking,
                                                     const engine::Rect& viewport);
};

} // namespace UniButton
