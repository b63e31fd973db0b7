#pragma once
#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

// What a recycled list shows: it binds a cell to a data index, and hears when a cell is
// returned to the pool.
class IRecycledListDataSource {
public:
    virtual ~IRecycledListDataSource() = default;
    virtual void ProvideData(SceneObject* cell, int index) = 0;
    virtual void ReturnCell(SceneObject* /*cell*/, int /*index*/) {}
};

// A component on a cell that wants to hear its index (the default data source tells it).
class IRecycledCell {
public:
    virtual ~IRecycledCell() = default;
    virtual void ScrollCellIndex(int index) = 0;
    virtual void ScrollCellReturn() {}
};

// The default data source: tells every IRecycledCell component on the cell its index.
class IndexCellDataSource : public IRecycledListDataSource {
public:
    void ProvideData(SceneObject* cell, int index) override;
    void ReturnCell(SceneObject* cell, int index) override;
};

// A data source over callbacks.
class CallbackCellDataSource : public IRecycledListDataSource {
public:
    explicit CallbackCellDataSource(std::function<void(SceneObject*, int)> provide,
                                    std::function<void(SceneObject*, int)> ret = nullptr)
        : _provide(std::move(provide)), _return(std::move(ret))
    {
    }
    void ProvideData(SceneObject* cell, int index) override
    {
        if (_provide) _provide(cell, index);
    }
    void ReturnCell(SceneObject* cell, int index) override
    {
        if (_return) _return(cell, index);
    }

private:
    std::function<void(SceneObject*, int)> _provide;
    std::function<void(SceneObject*, int)> _return;
};

// A scroll view over `TotalCount` items that keeps cells only for the items in view: cells
// that scroll out are returned to a pool and bound again to the items that scroll in. Cells
// are copies of the cell template (or, without one, come from the cell factory), made under the
// content, and sit in one row (horizontal) or column (vertical) with a fixed cell size and
// spacing, or, with more than one cell across, in lines of that many cells side by side (rows
// of a vertical list, filled left to right and centred; columns of a horizontal one, filled
// top to bottom); the content is sized to all items.
class RecycledScrollList : public ScrollRect {
public:
    using CellFactory = std::function<SceneObject*(RectTransform* content)>;

    void SetCellFactory(CellFactory factory) { _factory = std::move(factory); }
    // The object every cell is a copy of (named as it); it wins over the factory, and unlike the
    // factory it survives a copy of the list.
    SceneObject* CellTemplate() const { return _cellTemplate.Get(); }
    void SetCellTemplate(SceneObject* cell) { _cellTemplate = cell; }
    void SetDataSource(std::shared_ptr<IRecycledListDataSource> source) { _dataSource = std::move(source); }
    IRecycledListDataSource* DataSource() const { return _dataSource.get(); }
    int TotalCount() const { return _totalCount; }
    // Cells past the new end are returned; new ones are bound by RefillCells or the next frame.
    void SetTotalCount(int count);
    // Size of one cell along and across the list; 0 along takes the first cell's size.
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Space before the first and after the last cell.
    float PaddingStart() const { return _paddingStart; }
    float PaddingEnd() const { return _paddingEnd; }
    void SetPadding(float start, float end) { _paddingStart = start; _paddingEnd = end; }
    // Lines of cells kept bound beyond each edge of the view.
    int ExtraCells() const { return _extraCells; }
    void SetExtraCells(int count) { _extraCells = count < 0 ? 0 : count; }
    // Cells side by side in a line (1 by default); 0: as many as the view's width (of a vertical
    // list; height of a horizontal one) holds with the spacing between them, at least one.
    int CellsAcross() const { return _cellsAcross; }
    void SetCellsAcross(int count) { _cellsAcross = count < 0 ? 0 : count; }
    // The cells in a line now (CellsAcross, or what the view holds).
    int LineCells() const;
    bool IsVerticalList() const { return _vertical && !_horizontal; }

    // Returns every cell, scrolls so `startIndex` is first in view and binds the visible cells.
    void RefillCells(int startIndex = 0);
    // Binds every visible cell again (the data changed).
    void RefreshCells();
    // Returns every cell to the pool.
    void ClearCells();
    void ScrollToCell(int index);
    // Binds and returns cells for the current scroll position (done every LateUpdate).
    void UpdateCells();

    struct BoundCell {
        SceneObject* cell;
        int index;
    };
    std::vector<BoundCell> VisibleCells() const;
    int PooledCount() const { return int(_pool.size()); }
    int CreatedCount() const { return _created; }

    // Raised after a cell was bound to an index, and after it went back to the pool.
    EventAccessor<SceneObject*, int> OnCellBound() { return EventAccessor<SceneObject*, int>(_onCellBound); }
    EventAccessor<SceneObject*, int> OnCellReturned() { return EventAccessor<SceneObject*, int>(_onCellReturned); }

    template <class V>
    void Fields(V& v)
    {
        ScrollRect::Fields(v);
        v("_cellTemplate", _cellTemplate)("_cellSize", _cellSize)("_spacing", _spacing)("_paddingStart", _paddingStart)(
            "_paddingEnd", _paddingEnd)("_extraCells", _extraCells)("_cellsAcross", _cellsAcross);
    }

protected:
    void LateUpdate() override;

private:
    struct Cell {
        Ref<SceneObject> object;
        int index;
    };
    float Pitch() const;
    float CellAlong() const;
    float CellAcross() const;
    int Lines() const;
    void EnsureCellSize();
    void LayoutContent();
    void PlaceCell(SceneObject* cell, int index);
    SceneObject* TakeCell();
    void ReturnCell(size_t i);
    void VisibleRange(int& first, int& last) const;

    Ref<SceneObject> _cellTemplate;
    CellFactory _factory;
    std::shared_ptr<IRecycledListDataSource> _dataSource = std::make_shared<IndexCellDataSource>();
    int _totalCount = 0;
    Vector2 _cellSize;
    float _spacing = 0;
    float _paddingStart = 0;
    float _paddingEnd = 0;
    int _extraCells = 0;
    int _cellsAcross = 1;
    int _placedLineCells = 1; // the cells across when the bound cells were placed
    // The sizes and gaps the bound cells were placed with.
    struct Placing {
        Vector2 cellSize;
        float along = 0, across = 0, spacing = 0, paddingStart = 0;
        bool operator==(const Placing&) const = default;
    };
    Placing _placedWith;
    // What UpdateCells read, as it was when it last ran from LateUpdate: the same again while the
    // list rests, so the same cells stay bound.
    struct CellsLayout {
        int total = 0, extra = 0, across = 0;
        size_t cells = 0;
        Vector2 cellSize;
        float spacing = 0, paddingStart = 0, paddingEnd = 0;
        const SceneObject* cellTemplate = nullptr;
        bool factory = false;
        bool operator==(const CellsLayout&) const = default;
    };
    struct CellsKey {
        Placement placement;
        std::uint64_t structure = 0;
        CellsLayout layout;
        bool operator==(const CellsKey&) const = default;
    };
    CellsLayout CellsLayoutNow() const;
    CellsKey CellsKeyNow() const;
    CellsKey _cellsKey;
    bool _cellsKeyKnown = false;
    std::vector<Cell> _cells;
    std::vector<Ref<SceneObject>> _pool;
    int _created = 0;
    bool _updating = false;
    Event<SceneObject*, int> _onCellBound;
    Event<SceneObject*, int> _onCellReturned;
};

} // namespace engine
