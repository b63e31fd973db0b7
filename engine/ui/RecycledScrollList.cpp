/*
 * Shows a long list with few cell objects by binding the indices in view and reusing the cells
 * that leave it. LateUpdate lets the scroll rect update first and then, unless it finds nothing
 * changed, calls UpdateCells, which sizes the content, returns cells out of range and takes,
 * places and binds the missing ones. _cells holds the bound cells sorted by index; _pool holds
 * inactive cells waiting for reuse. Places follow from the index alone, so the visible range and
 * scroll targets need no cell object for each index.
 */
#include "engine/ui/RecycledScrollList.h"

#include "engine/assets/Instantiate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void IndexCellDataSource::ProvideData(SceneObject* cell, int index)
{
    // Several components of one cell may implement the interface, and each of them is told the
    // index.
    for (auto& c : cell->Components())
        if (auto* r = dynamic_cast<IRecycledCell*>(c.get())) r->ScrollCellIndex(index);
}

void IndexCellDataSource::ReturnCell(SceneObject* cell, int)
{
    for (auto& c : cell->Components())
        if (auto* r = dynamic_cast<IRecycledCell*>(c.get())) r->ScrollCellReturn();
}

float RecycledScrollList::CellAlong() const { return IsVerticalList() ? _cellSize.y : _cellSize.x; }
float RecycledScrollList::CellAcross() const { return IsVerticalList() ? _cellSize.x : _cellSize.y; }
// Distance from the start of one line to the start of the next.
float RecycledScrollList::Pitch() const { return CellAlong() + _spacing; }

int RecycledScrollList::LineCells() const
{
    if (_cellsAcross > 0) return _cellsAcross;
    RectTransform* view = ViewRect();
    const float across = CellAcross();
    if (!view || across <= 0) return 1;
    const Rect r = view->GetRect();
    const float room = IsVerticalList() ? r.width : r.height;
    // n cells need n sizes but only n - 1 gaps, hence the spacing added to the room: 320 of room,
    // cells of 100 and spacing 10 give 330 / 110 = 3. The result is at least 1, so callers can
    // divide by it.
    return std::max(1, int(std::floor((room + _spacing) / (across + _spacing))));
}

int RecycledScrollList::Lines() const
{
    const int perLine = LineCells();
    // Rounds up so that a partly filled last line counts: 10 cells at 3 per line make 4 lines.
    return (_totalCount + perLine - 1) / perLine;
}

void RecycledScrollList::SetTotalCount(int count)
{
    // Binding waits for a refill (or the next frame); only cells past the new end go back now.
    _totalCount = std::max(0, count);
    LayoutContent();
    // Runs backwards because ReturnCell erases the entry, which shifts those after it.
    for (size_t i = _cells.size(); i-- > 0;)
        if (_cells[i].index >= _totalCount) ReturnCell(i);
}

void RecycledScrollList::EnsureCellSize()
{
    if (CellAlong() > 0 || !_content) return;
    // Measure the first cell the factory makes; it waits in the pool.
    SceneObject* probe = TakeCell();
    if (!probe) return;
    if (auto* rt = dynamic_cast<RectTransform*>(probe->GetTransform())) {
        Vector2 s = rt->GetRect().Size();
        if (IsVerticalList()) _cellSize.y = s.y;
        else _cellSize.x = s.x;
    }
    // Goes straight to the pool instead of through ReturnCell: it was never bound, so the data
    // source and listeners must not hear of a return.
    probe->SetActive(false);
    _pool.push_back(probe);
}

void RecycledScrollList::LayoutContent()
{
    RectTransform* content = _content.Get();
    if (!content) return;
    float extent = _paddingStart + _paddingEnd;
    const int lines = Lines();
    // Gaps lie between lines only: padding 10 and 10, 4 lines of 50 and spacing 5 give 20 + 200 +
    // 15 = 235.
    if (lines > 0) extent += float(lines) * CellAlong() + float(lines - 1) * _spacing;
    Vector2 aMin = content->AnchorMin(), aMax = content->AnchorMax(), pivot = content->Pivot(), sd = content->SizeDelta();
    if (IsVerticalList()) {
        // Anchors and pivot sit at the start edge, so a change in extent grows or shrinks the far
        // end and leaves the cells in view where they are. Values across the list are kept.
        aMin.y = aMax.y = 1;
        pivot.y = 1;
        sd.y = extent;
    } else {
        aMin.x = aMax.x = 0;
        pivot.x = 0;
        sd.x = extent;
    }
    if (!(aMin == content->AnchorMin()) || !(aMax == content->AnchorMax()) || !(pivot == content->Pivot()) ||
        !(sd == content->SizeDelta()))
        content->SetAll(aMin, aMax, pivot, content->AnchoredPosition(), sd);
}

void RecycledScrollList::PlaceCell(SceneObject* cell, int index)
{
    auto* rt = dynamic_cast<RectTransform*>(cell->GetTransform());
    if (!rt) return;
    const int perLine = LineCells();
    const int line = index / perLine;
    float offset = _paddingStart + float(line) * Pitch();
    // A line's cells stand side by side about the middle of the view's breadth; the last line's
    // cells keep the places of a full line's first ones.
    float aside = 0;
    // With 3 cells of 100 and spacing 10, the places are -110, 0 and 110 from the middle.
    if (perLine > 1) aside = (float(index % perLine) - float(perLine - 1) / 2) * (CellAcross() + _spacing);
    if (IsVerticalList()) {
        // A lone cell per line with no breadth set takes the content's full breadth.
        bool stretch = _cellSize.x <= 0 && perLine == 1;
        Vector2 aMin = stretch ? Vector2(0, 1) : Vector2(0.5f, 1), aMax = stretch ? Vector2(1, 1) : Vector2(0.5f, 1);
        rt->SetAll(aMin, aMax, {0.5f, 1}, {aside, -offset}, {stretch ? 0 : _cellSize.x, CellAlong()});
    } else {
        bool stretch = _cellSize.y <= 0 && perLine == 1;
        Vector2 aMin = stretch ? Vector2(0, 0) : Vector2(0, 0.5f), aMax = stretch ? Vector2(0, 1) : Vector2(0, 0.5f);
        // The sign turns so that the first cell of a line is at the top.
        rt->SetAll(aMin, aMax, {0, 0.5f}, {offset, -aside}, {CellAlong(), stretch ? 0 : _cellSize.y});
    }
}

// Hands out an active, unbound cell, or null if none can be made. Pooled cells come first, then
// the template, and the factory only when there is no template.
SceneObject* RecycledScrollList::TakeCell()
{
    while (!_pool.empty()) {
        Ref<SceneObject> cell = _pool.back();
        _pool.pop_back();
        // A pooled object may have been destroyed in the meantime; its entry is dropped and the
        // next one tried.
        if (!cell) continue;
        cell->SetActive(true);
        return cell.Get();
    }
    SceneObject* templateCell = _cellTemplate.Get();
    if ((!templateCell && !_factory) || !_content) {
        Log::Error("RecycledScrollList " + GetSceneObject()->Name() + ": no cell template, cell factory or content");
        return nullptr;
    }
    SceneObject* cell = nullptr;
    if (templateCell) {
        cell = Instantiate(templateCell, _content.Get());
        if (cell) {
            cell->SetName(templateCell->Name());
            cell->SetActive(true);
        }
    } else {
        cell = _factory(_content.Get());
    }
    if (!cell) return nullptr;
    // A factory is free to build the cell elsewhere, but PlaceCell works relative to the content.
    if (cell->GetTransform()->Parent() != _content.Get()) cell->GetTransform()->SetParent(_content.Get(), false);
    if (!dynamic_cast<RectTransform*>(cell->GetTransform()))
        Log::Error("RecycledScrollList " + GetSceneObject()->Name() + ": a cell without a rect transform cannot be placed");
    ++_created;
    return cell;
}

void RecycledScrollList::ReturnCell(size_t i)
{
    // The entry is copied and erased before anyone is told, so callbacks see a list that no longer
    // contains it, and index i then means another cell.
    Cell c = _cells[i];
    _cells.erase(_cells.begin() + std::ptrdiff_t(i));
    if (!c.object) return;
    if (_dataSource) _dataSource->ReturnCell(c.object.Get(), c.index);
    _onCellReturned.Raise(c.object.Get(), c.index);
    // Checked again because a callback may have destroyed the object, which must not enter the
    // pool.
    if (!c.object) return;
    c.object->SetActive(false);
    _pool.push_back(c.object);
}

void RecycledScrollList::VisibleRange(int& first, int& last) const
{
    // Starts as the empty range 0 to -1; UpdateCells then returns all cells and binds none.
    first = 0;
    last = -1;
    RectTransform* content = _content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view || _totalCount <= 0 || Pitch() <= 0) return;
    // Corners are compared in the content's space, so the content's movement is already accounted
    // for.
    Matrix4x4 toContent = content->WorldToLocalMatrix() * view->LocalToWorldMatrix();
    float lo = 1e30f, hi = -1e30f;
    const bool vertical = IsVerticalList();
    for (auto& c : view->LocalCorners()) {
        Vector3 p = toContent.MultiplyPoint(c);
        float v = vertical ? p.y : p.x;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    Rect cr = content->GetRect();
    // Distances of the view's near and far edges from the start of the content.
    float d0 = vertical ? cr.YMax() - hi : lo - cr.XMin();
    float d1 = vertical ? cr.YMax() - lo : hi - cr.XMin();
    const float along = CellAlong(), pitch = Pitch();
    // The lines in view, then their cells.
    int firstLine = int(std::floor((d0 - _paddingStart - along) / pitch)) + 1;
    int lastLine = int(std::ceil((d1 - _paddingStart) / pitch)) - 1;
    firstLine = std::max(0, firstLine - _extraCells);
    lastLine = std::min(Lines() - 1, lastLine + _extraCells);
    const int perLine = LineCells();
    first = firstLine * perLine;
    last = std::min(_totalCount - 1, (lastLine + 1) * perLine - 1);
}

void RecycledScrollList::UpdateCells()
{
    // Callbacks raised during the update may scroll or ask for another update; the flag keeps such
    // a nested call from changing _cells under the loops below.
    if (_updating || !_content) return;
    _updating = true;
    // Must precede the range, which stays empty while size and spacing add up to nothing.
    EnsureCellSize();
    // A view that holds another number of cells across moves every cell to another place.
    if (const int perLine = LineCells(); perLine != _placedLineCells) {
        ClearCells();
        _placedLineCells = perLine;
    }
    // Another cell size, spacing or start puts the bound cells in other places, at their new size.
    if (const Placing placing{_cellSize, CellAlong(), CellAcross(), _spacing, _paddingStart}; !(placing == _placedWith)) {
        _placedWith = placing;
        for (auto& c : _cells)
            if (c.object) PlaceCell(c.object.Get(), c.index);
    }
    LayoutContent();
    int first, last;
    VisibleRange(first, last);
    // Returning comes before taking, so cells that just left the view can serve the new indices
    // without new objects being made.
    for (size_t i = _cells.size(); i-- > 0;)
        if (!_cells[i].object || _cells[i].index < first || _cells[i].index > last) ReturnCell(i);
    for (int index = first; index <= last; ++index) {
        bool bound = std::any_of(_cells.begin(), _cells.end(), [index](const Cell& c) { return c.index == index; });
        if (bound) continue;
        SceneObject* cell = TakeCell();
        if (!cell) break;
        PlaceCell(cell, index);
        // Keeps _cells sorted by index, which this search itself relies on. The cell is entered
        // before its data is provided, so callbacks already find it among the bound ones.
        auto at = std::lower_bound(_cells.begin(), _cells.end(), index, [](const Cell& c, int i) { return c.index < i; });
        _cells.insert(at, Cell{cell, index});
        if (_dataSource) _dataSource->ProvideData(cell, index);
        _onCellBound.Raise(cell, index);
    }
    _updating = false;
}

void RecycledScrollList::ClearCells()
{
    for (size_t i = _cells.size(); i-- > 0;) ReturnCell(i);
}

void RecycledScrollList::ScrollToCell(int index)
{
    RectTransform* content = _content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    EnsureCellSize();
    LayoutContent();
    // An empty list clamps to index 0, and an index past the end to the last cell.
    index = std::clamp(index, 0, std::max(0, _totalCount - 1));
    float extent = content->GetRect().Size().x;
    float viewSize = view->GetRect().width;
    if (IsVerticalList()) {
        extent = content->GetRect().height;
        viewSize = view->GetRect().height;
    }
    // Index 7 at 3 per line, padding 10 and pitch 55 gives 10 + 2 * 55 = 120. The clamp below
    // stops the view at the content's end and gives 0 when everything fits.
    float target = _paddingStart + float(index / LineCells()) * Pitch();
    target = std::clamp(target, 0.0f, std::max(0.0f, extent - viewSize));
    // Measure where the view starts now and move the content by the difference.
    Matrix4x4 toContent = content->WorldToLocalMatrix() * view->LocalToWorldMatrix();
    float lo = 1e30f, hi = -1e30f;
    for (auto& c : view->LocalCorners()) {
        Vector3 p = toContent.MultiplyPoint(c);
        float v = IsVerticalList() ? p.y : p.x;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    Rect cr = content->GetRect();
    float d0 = IsVerticalList() ? cr.YMax() - hi : lo - cr.XMin();
    float delta = target - d0;
    Vector2 ap = content->AnchoredPosition();
    // To show later cells, the content moves up in a vertical list and left in a horizontal one.
    if (IsVerticalList()) ap.y += delta;
    else ap.x -= delta;
    content->SetAnchoredPosition(ap);
    StopMovement();
    UpdateBounds();
    // Comes last, as the visible range is measured from the content's new position.
    UpdateCells();
}

void RecycledScrollList::RefillCells(int startIndex)
{
    // UpdateCells skips indices that are already bound; with all cells returned first, everything
    // in view is bound anew with current data.
    ClearCells();
    ScrollToCell(startIndex);
}

void RecycledScrollList::RefreshCells()
{
    if (!_dataSource) return;
    // Works on a copy, since providing data may lead to changes in _cells. Cells keep their
    // places, and no bound event is raised.
    auto cells = _cells;
    for (auto& c : cells)
        if (c.object) _dataSource->ProvideData(c.object.Get(), c.index);
}

std::vector<RecycledScrollList::BoundCell> RecycledScrollList::VisibleCells() const
{
    std::vector<BoundCell> out;
    for (auto& c : _cells)
        if (c.object) out.push_back({c.object.Get(), c.index});
    return out;
}

RecycledScrollList::CellsLayout RecycledScrollList::CellsLayoutNow() const
{
    // The number of bound cells is part of the key, so cells returned outside an update also cause
    // a new one.
    return {_totalCount, _extraCells, _cellsAcross, _cells.size(), _cellSize, _spacing, _paddingStart, _paddingEnd,
            _cellTemplate.Get(), bool(_factory)};
}

RecycledScrollList::CellsKey RecycledScrollList::CellsKeyNow() const
{
    return {PlacementNow(), SceneObject::StructureVersion(), CellsLayoutNow()};
}

void RecycledScrollList::LateUpdate()
{
    ScrollRect::LateUpdate();
    // Out of sight, still and placed as before: the same cells, unless their layout changed.
    if (Dormant() && _cellsKeyKnown && _cellsKey.layout == CellsLayoutNow()) return;
    if (_rested && _cellsKeyKnown && _cellsKey == CellsKeyNow()) return;
    UpdateCells();
    // Taken after the update, which itself can change the cell size, the number of bound cells and
    // the object structure; an earlier key would not match on the next frame.
    _cellsKey = CellsKeyNow();
    _cellsKeyKnown = true;
}

} // namespace engine
