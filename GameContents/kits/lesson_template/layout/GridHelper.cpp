/*
 * Turns a flat, row-major list of cells into a table addressed by column and row, and returns the
 * rectangles of those cells. Awake builds the table through Initialize, which also tells the cells
 * their coordinates. Later changes to the list or the dimensions reach the table only when
 * Initialize runs again.
 */
#include "GameContents/kits/lesson_template/layout/GridHelper.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace GameContents::LessonTemplate {

namespace {

const char* ConstraintName(engine::GridLayoutGroup::Constraint c)
{
    switch (c) {
    case engine::GridLayoutGroup::Constraint::Flexible: return "Flexible";
    case engine::GridLayoutGroup::Constraint::FixedColumnCount: return "FixedColumnCount";
    case engine::GridLayoutGroup::Constraint::FixedRowCount: return "FixedRowCount";
    }
    return "Flexible";
}

// Walks depth first, a parent before its children, and appends to the list. An inactive object
// ends the walk for its whole subtree.
void CollectGridCells(engine::Transform* t, std::vector<engine::Ref<GridCellHelper>>& out)
{
    if (!t->GetSceneObject()->ActiveInHierarchy()) return;
    if (auto* cell = t->GetSceneObject()->GetComponent<GridCellHelper>()) out.emplace_back(cell);
    for (int i = 0; i < t->ChildCount(); ++i) CollectGridCells(t->GetChild(i), out);
}

} // namespace

void GridCellHelper::SetCoords(std::pair<int, int> coords)
{
    // A cell that keeps its editor rectangle falls back to its own transform only when none was
    // set.
    if (!_keepsEditorRect || !_myRt) _myRt = dynamic_cast<engine::RectTransform*>(GetTransform());
    _coords = coords;
}

void GridHelper::Awake()
{
    _myGrid = GetSceneObject()->GetComponent<engine::GridLayoutGroup>();
    if (_myGrid) engine::Log::Info(std::string("grid constraint: ") + ConstraintName(_myGrid->GetConstraint()));
    Initialize();
}

void GridHelper::Initialize()
{
    // Negative dimensions are raised to 0 first, because cast to an unsigned size they would
    // become huge.
    _cells2DArr.assign(std::size_t(std::max(width, 0)), std::vector<engine::Ref<GridCellHelper>>(std::size_t(std::max(height, 0))));
    if (int(_gridCells.size()) < width * height)
        engine::Log::Error("GridHelper " + GetSceneObject()->Name() + ": " + std::to_string(_gridCells.size()) +
                           " cells for a grid of " + std::to_string(width) + " x " + std::to_string(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With width 4, column 1 of row 2 is list entry 2 * 4 + 1 = 9.
            std::size_t i = std::size_t(y * width + x);
            // A missing cell leaves a null entry in the table, for which GetGridRtOn returns null
            // without logging.
            if (i >= _gridCells.size() || !_gridCells[i]) continue;
            _cells2DArr[std::size_t(x)][std::size_t(y)] = _gridCells[i];
            _gridCells[i]->SetCoords({x, y});
        }
}

engine::RectTransform* GridHelper::GetGridRtOn(int x, int y) const
{
    // The limits come from the table as built, not from the current width and height.
    if (x < 0 || y < 0 || x >= int(_cells2DArr.size()) || y >= int(_cells2DArr[std::size_t(x)].size())) {
        engine::Log::Error("GridHelper " + GetSceneObject()->Name() + ": no cell (" + std::to_string(x) + ", " +
                           std::to_string(y) + ") in a grid of " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    auto& cell = _cells2DArr[std::size_t(x)][std::size_t(y)];
    return cell ? cell->MyRt() : nullptr;
}

engine::RectTransform* GridHelper::GetGridRtByIndex(int index) const
{
    if (width <= 0 || index < 0 || index >= width * height) {
        engine::Log::Error("GridHelper " + GetSceneObject()->Name() + ": index " + std::to_string(index) +
                           " beyond a grid of " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    // Reverses the row-major formula: with width 4, index 9 gives column 1, row 2. The width test
    // above also keeps this division from dividing by zero.
    return GetGridRtOn(index % width, index / width);
}

// Hierarchy order becomes list order, so the cells must lie under the grid row by row.
void GridHelper::EnsureGridCellAssignment() { CollectGridCells(GetTransform(), _gridCells); }

} // namespace GameContents::LessonTemplate
