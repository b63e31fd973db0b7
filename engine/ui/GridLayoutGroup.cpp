/*
 * Lays children out in a grid of equal cells. The two CalculateLayoutInput methods turn the child
 * count, constraint, cell size and spacing into the sizes the group reports for itself, and
 * SetCellsAlongAxis then sizes and places the children. Width comes before height throughout: the
 * flexible row count is worked out from the group's actual width, and cells are placed only in the
 * vertical pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Maths.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetCellSize(Vector2 size) { _cellSize = size; SetDirty(); }
void GridLayoutGroup::SetSpacing(Vector2 spacing) { _spacing = spacing; SetDirty(); }
void GridLayoutGroup::SetStartCorner(Corner corner) { _startCorner = corner; SetDirty(); }
void GridLayoutGroup::SetStartAxis(Axis axis) { _startAxis = axis; SetDirty(); }
void GridLayoutGroup::SetConstraint(Constraint constraint) { _constraint = constraint; SetDirty(); }
// Kept at 1 or more because the count serves as a divisor when rows or columns are worked out.
void GridLayoutGroup::SetConstraintCount(int count) { _constraintCount = std::max(1, count); SetDirty(); }

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = int(RectChildren().size());
    int minColumns, preferredColumns;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns; the 0.001 keeps float error in an exact quotient from adding
        // one. With 3 rows, 7 children give 2.332 and so 3 columns, while 6 give 1.999 and so 2.
        minColumns = preferredColumns = int(std::ceil(float(count) / float(_constraintCount) - 0.001f));
    } else {
        minColumns = 1;
        // A free grid prefers to be about square: 10 children have a root of 3.16, so 4 columns.
        preferredColumns = int(std::ceil(std::sqrt(float(count))));
    }
    float pad = float(_padding.Horizontal());
    // Each column brings one spacing, but n columns have only n - 1 gaps, so one is taken off: 3
    // cells of 100 with spacing 10 need 330 - 10 = 320.
    SetLayoutInputForAxis(pad + (_cellSize.x + _spacing.x) * float(minColumns) - _spacing.x,
                          pad + (_cellSize.x + _spacing.x) * float(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = int(RectChildren().size());
    int minRows;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = int(std::ceil(float(count) / float(_constraintCount) - 0.001f));
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Reads the width the group has now, so the horizontal layout must be settled before this
        // runs, or the row count belongs to an old width.
        float width = OwnSize(0);
        // One spacing is added to the width because the last column has no gap after it: 320 wide
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. A group
        // narrower than one cell still gets one column.
        int cellCountX = std::max(1, int(std::floor((width - float(_padding.Horizontal()) + _spacing.x + 0.001f) /
                                                    (_cellSize.x + _spacing.x))));
        minRows = int(std::ceil(float(count) / float(cellCountX)));
    }
    float size = float(_padding.Vertical()) + (_cellSize.y + _spacing.y) * float(minRows) - _spacing.y;
    SetLayoutInputForAxis(size, size, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const auto& children = RectChildren();
    const int count = int(children.size());
    if (axis == 0) {
        // Sizes first; positions are set in the vertical pass, when both sizes are known.
        for (RectTransform* child : children) {
            Vector2 pivot = child->Pivot();
            child->SetAll({0, 1}, {0, 1}, pivot, child->AnchoredPosition(), _cellSize);
        }
        return;
    }
    float width = OwnSize(0), height = OwnSize(1);
    int cellCountX = 1, cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        // Integer division rounded up: 7 children in 3 columns make 2 + 1 = 3 rows. No children
        // still count as one row.
        cellCountY = count > cellCountX ? count / cellCountX + (count % cellCountX > 0 ? 1 : 0) : 1;
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        cellCountX = count > cellCountY ? count / cellCountY + (count % cellCountY > 0 ? 1 : 0) : 1;
    } else {
        // A cell step of zero or less can't be divided by, so the count becomes unlimited here and
        // is cut to the child count below.
        cellCountX = _cellSize.x + _spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, int(std::floor((width - float(_padding.Horizontal()) + _spacing.x + 0.001f) /
                                                      (_cellSize.x + _spacing.x))));
        cellCountY = _cellSize.y + _spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, int(std::floor((height - float(_padding.Vertical()) + _spacing.y + 0.001f) /
                                                      (_cellSize.y + _spacing.y))));
    }
    // Splits the corner's number into a right-hand bit and a lower bit: LowerRight is 3, giving 1
    // and 1.
    const int cornerX = int(_startCorner) % 2;
    const int cornerY = int(_startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so that alignment moves the occupied block: with room for
        // 5 columns, 3 children give 3 by 1. The inner max keeps the upper bound at 1 for an empty
        // group, as std::clamp needs bounds in order.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(cellCountY, 1, std::max(1, int(std::ceil(float(count) / float(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(cellCountX, 1, std::max(1, int(std::ceil(float(count) / float(cellsPerMainAxis)))));
    }
    Vector2 required{float(actualX) * _cellSize.x + float(actualX - 1) * _spacing.x,
                     float(actualY) * _cellSize.y + float(actualY - 1) * _spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        if (_startAxis == Axis::Horizontal) {
            // With 3 cells to a row, child 4 lands in column 1 of row 1, both counted from zero.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors within the used columns, so column 0 of 3 becomes column 2 and a part-filled
        // last row gathers at the right.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(children[size_t(i)], 0, start.x + (_cellSize.x + _spacing.x) * float(posX), _cellSize.x);
        SetChildAlongAxis(children[size_t(i)], 1, start.y + (_cellSize.y + _spacing.y) * float(posY), _cellSize.y);
    }
}

} // namespace engine
