#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace GameContents::LessonTemplate {

class GridCellHelper : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _myRt;
    std::pair<int, int> _coords{0, 0};
    // The card games' cells keep the rectangle set in the editor; others take their own.
    bool _keepsEditorRect = false;

    template <class V>
    void Fields(V& v)
    {
        v("_myRt", _myRt)("_coordsX", _coords.first)("_coordsY", _coords.second)("_keepsEditorRect", _keepsEditorRect);
    }

    void SetCoords(std::pair<int, int> coords);
    engine::RectTransform* MyRt() const { return _myRt.Get(); }
    std::pair<int, int> Coords() const { return _coords; }
};

// The pre-made cells of a grid layout, addressed by column and row or by a running index in
// row-major order.
class GridHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<GridCellHelper>> _gridCells; // row-major
    int width = 0;
    int height = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_gridCells", _gridCells)("width", width)("height", height);
    }

    int Width() const { return width; }
    int Height() const { return height; }
    void Initialize();
    // Null, with an authoring error in the log, outside the grid built on waking.
    engine::RectTransform* GetGridRtOn(int x, int y) const;
    engine::RectTransform* GetGridRtByIndex(int index) const;

    // Editor-side preparation of the grid data.
    void EnsureGridCellAssignment();
    void IncreaseWidth() { ++width; }
    void IncreaseHeight() { ++height; }
    void SetNewWidth(int newWidth) { width = newWidth; }
    void IncreaseHeight(int newHeight) { height = newHeight; }

protected:
    void Awake() override;

private:
    // [x][y]
    std::vector<std::vector<engine::Ref<GridCellHelper>>> _cells2DArr;
    engine::Ref<engine::GridLayoutGroup> _myGrid;
};

} // namespace GameContents::LessonTemplate
