/*
 * Reports the size a grid of equal cells needs and places the children in it. The vertical
 * calculation of a flexible grid reads the rect's current width to find how many columns fit, so
 * the width has to be settled before it runs. Placement is one method called for each axis: the
 * first call sizes the children, the second computes the grid and positions them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {
// Rounds up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
int CeilDiv(int count, int per) {
    return per > 0 ? (count + per - 1) / per : count;
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int fixed = std::max(1, constraintCountValue);
    int minColumns = 0, preferredColumns = 0;
    if (constraintValue == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraintValue == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
        // A flexible grid can shrink to one column but prefers a near square: 10 children give
        // ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding().horizontal());
    // Each column is counted with a spacing, and the last one has none, hence the subtraction.
    // Three columns of 100 with spacing 10 need 3 * 110 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSizeValue.x + spacingValue.x) * minColumns - spacingValue.x,
                          pad + (cellSizeValue.x + spacingValue.x) * preferredColumns - spacingValue.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int fixed = std::max(1, constraintCountValue);
    int minRows = 0;
    if (constraintValue == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixed);
    } else if (constraintValue == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        // One spacing is added because the last cell needs none after it. Without padding, width
        // 320, cells of 100 and spacing 10 give 330.001 / 110, so 3 columns; the small extra keeps
        // rounding from losing a column that fits exactly.
        float width = Rect()->rect().width;
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacingValue.x + 0.001f) /
                                                    (cellSizeValue.x + spacingValue.x))));
        minRows = CeilDiv(count, cellCountX);
    }
    float minSpace =
        static_cast<float>(padding().vertical()) + (cellSizeValue.y + spacingValue.y) * minRows - spacingValue.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    // Sizes on the first pass, positions on the second (they need both).
    if (axis == 0) {
        for (RectTransform* child : children) {
            SetChildAlongAxis(child, 0, 0.0f, cellSizeValue.x);
            SetChildAlongAxis(child, 1, 0.0f, cellSizeValue.y);
        }
        return;
    }
    // The clamps below use the child count as upper bound, and std::clamp is undefined when that
    // is less than 1.
    if (count == 0)
        return;
    float width = Rect()->rect().width;
    float height = Rect()->rect().height;
    int fixed = std::max(1, constraintCountValue);
    int cellCountX = 1, cellCountY = 1;
    if (constraintValue == Constraint::FixedColumnCount) {
        cellCountX = fixed;
        if (count > cellCountX)
            cellCountY = CeilDiv(count, cellCountX);
    } else if (constraintValue == Constraint::FixedRowCount) {
        cellCountY = fixed;
        if (count > cellCountY)
            cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX =
            cellSizeValue.x + spacingValue.x <= 0.0f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacingValue.x + 0.001f) /
                                                          (cellSizeValue.x + spacingValue.x))));
        cellCountY =
            cellSizeValue.y + spacingValue.y <= 0.0f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((height - padding().vertical() + spacingValue.y + 0.001f) /
                                                          (cellSizeValue.y + spacingValue.y))));
    }
    // For LowerLeft, value 2, this gives cornerX 0 and cornerY 1, so only the rows are mirrored.
    int cornerX = static_cast<int>(startCornerValue) % 2;
    int cornerY = static_cast<int>(startCornerValue) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxisValue == Axis::Horizontal) {
        perMainAxis = cellCountX;
        // Counts the cells really used, so that alignment works on the visible block: 2 children
        // where 5 columns fit occupy 2 columns.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, perMainAxis));
    }
    Vector2 required{actualX * cellSizeValue.x + (actualX - 1) * spacingValue.x,
                     actualY * cellSizeValue.y + (actualY - 1) * spacingValue.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 5 lands at x 2, y 1 when rows fill first, and at x 1, y 2
        // when columns do.
        int x = startAxisValue == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxisValue == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the used columns: of 3, column 0 becomes 2. An incomplete row then leaves
        // its gap on the left.
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSizeValue.x + spacingValue.x) * x, cellSizeValue.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSizeValue.y + spacingValue.y) * y, cellSizeValue.y);
    }
}

} // namespace engine
