/*
 * Places a pixel offset or a pixel rectangle against the edges or the centre of a viewport. The
 * docking predicates pick the reference edge per axis, so a corner is one horizontal and one
 * vertical choice. The viewport's own position is part of the result, and nothing is clamped to
 * its bounds.
 */
#include "framework/input/ScreenDockingUtility.h"

namespace UniButton {

float ScreenDockingUtility::ComputeDockedScreenPoint(float offset, EScreenScalarUseOrientation orientation,
                                                     EScreenDocking docking, const engine::Rect& viewport) {
    // The orientation selects which half of the docking counts. TopRight with offset 20 in a 1920
    // by 1080 viewport at the origin gives y 1060 for Height and x 1900 for Width.
    if (orientation == EScreenScalarUseOrientation::Height) {
        if (BottomDocking(docking))
            return viewport.yMin() + offset;
        if (TopDocking(docking))
            return viewport.yMax() - offset;
        if (CenterDocking(docking))
            return viewport.center().y + offset;
        return 0.0f;
    }
    if (orientation == EScreenScalarUseOrientation::Width) {
        if (LeftDocking(docking))
            return viewport.xMin() + offset;
        if (RightDocking(docking))
            return viewport.xMax() - offset;
        if (CenterDocking(docking))
            return viewport.center().x + offset;
        return 0.0f;
    }
    return 0.0f;
}

engine::Rect ScreenDockingUtility::ComputeDockedScreenRectangle(const engine::Rect& local, EScreenDocking docking,
                                                                const engine::Rect& viewport) {
    // Only the position is docked; the size passes through. Local (10, 20, 100, 50) docked
    // TopRight in a 1920 by 1080 viewport at the origin gives x = 1920 - 110 = 1810 and y = 1080 -
    // 70 = 1010, which leaves margins of 10 and 20.
    engine::Rect docked(0.0f, 0.0f, local.width, local.height);
    if (LeftDocking(docking))
        docked.x = viewport.xMin() + local.xMin();
    else if (RightDocking(docking))
        docked.x = viewport.xMax() - local.xMax();
    else if (CenterDocking(docking))
        docked.x = viewport.center().x - local.center().x;
    if (BottomDocking(docking))
        docked.y = viewport.yMin() + local.yMin();
    else if (TopDocking(docking))
        docked.y = viewport.yMax() - local.yMax();
    else if (CenterDocking(docking))
        docked.y = viewport.center().y - local.center().y;
    return docked;
}

} // namespace UniButton
