/*
 * Keeps the grid's settings and maps the layout callbacks onto two size calculations and one
 * placing method shared by both axes. The setters hand the field and the new value to
 * CanvasMarks::Set instead of assigning directly, and a new setting should follow the same path.
 */
#pragma once
// Places the active children in a grid of equal cells, filling rows (or
// columns) from a start corner; the column or row count is free (as many as
// fit) or fixed.
#include "engine/core/CanvasMarks.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: placement reads the value modulo 2 as the right side and divided by 2 as
    // the lower side.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    // Flexible ignores the constraint count.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    Corner startCorner() const { return startCornerValue; }
    void SetStartCorner(Corner value) { CanvasMarks::Set(startCornerValue, value); }
    Axis startAxis() const { return startAxisValue; }
    void SetStartAxis(Axis value) { CanvasMarks::Set(startAxisValue, value); }
    const Vector2& cellSize() const { return cellSizeValue; }
    void SetCellSize(const Vector2& value) { CanvasMarks::Set(cellSizeValue, value); }
    const Vector2& spacing() const { return spacingValue; }
    void SetSpacing(const Vector2& value) { CanvasMarks::Set(spacingValue, value); }
    Constraint constraint() const { return constraintValue; }
    void SetConstraint(Constraint value) { CanvasMarks::Set(constraintValue, value); }
    int constraintCount() const { return constraintCountValue; }
    void SetConstraintCount(int value) { CanvasMarks::Set(constraintCountValue, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Corner startCornerValue = Corner::UpperLeft;
    Axis startAxisValue = Axis::Horizontal;
    // Given to every child on both axes, whatever size the child had.
    Vector2 cellSizeValue{100.0f, 100.0f};
    Vector2 spacingValue;
    Constraint constraintValue = Constraint::Flexible;
    // The calculations treat anything below 1 as 1.
    int constraintCountValue = 2;
};

} // namespace engine
