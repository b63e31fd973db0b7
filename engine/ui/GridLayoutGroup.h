/*
 * Declares a layout group whose setters store a value and mark the layout dirty, while both layout
 * passes share SetCellsAlongAxis. The horizontal pass must run before the vertical one, since the
 * first gives children their cell size and the second places them on both axes.
 */
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled from a corner along rows or columns; the column or
// row count is free, or fixed by the constraint.
class GridLayoutGroup : public LayoutGroup {
public:
    // The values are used in arithmetic: odd means right, 2 and above means lower. Renumbering
    // them would break the placing of cells.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    template <class V>
    void Fields(V& v)
    {
        // The padding and alignment come from the base class. The chain needs each call on v to
        // return something that can be called again.
        v("_padding.left", _padding.left)("_padding.right", _padding.right)("_padding.top", _padding.top)(
            "_padding.bottom", _padding.bottom)("_childAlignment", _childAlignment)("_cellSize", _cellSize)(
            "_spacing", _spacing)("_startCorner", _startCorner)("_startAxis", _startAxis)("_constraint", _constraint)(
            "_constraintCount", _constraintCount);
    }

private:
    void SetCellsAlongAxis(int axis);
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    // Columns or rows, depending on the constraint; Flexible ignores it.
    int _constraintCount = 2;
};

} // namespace engine
