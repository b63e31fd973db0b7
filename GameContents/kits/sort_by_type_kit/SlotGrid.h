#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::SortByTypeKit {

// A container's cells, filled in order: each piece taken goes under the next free cell.
class SlotGrid : public Toolkit::ToolkitBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> positionsSlots;
    // Each cell's image is its shadow, faded in when the cell is taken.
    bool hasShadow = false;

    template <class V>
    void Fields(V& v)
    {
        v("positionsSlots", positionsSlots)("hasShadow", hasShadow);
    }

    const std::vector<engine::Ref<engine::Transform>>& PositionsSlots() const { return positionsSlots; }
    int LastFreeIndex() const { return _lastFreeIndex; }

    // Puts `go` under the next free cell (keeping where it stands) and moves on: true; with no
    // cell left (or a missing one) nothing changes: false.
    bool Add(engine::SceneObject* go);
    // The same, answering the cell it went under (null with none left), for pieces that then
    // jump into it.
    engine::Transform* AddToCell(engine::SceneObject* go);
    // Takes the next free cell and answers it, moving nothing (the caller brings the piece there);
    // with `hasShadow` the cell's shadow fades in over 0.3 s. Null with no cell left.
    engine::Transform* TakeCell();
    bool HasFreeCell() const { return _lastFreeIndex >= 0 && std::size_t(_lastFreeIndex) < positionsSlots.size(); }
    void Clear() { _lastFreeIndex = 0; }

private:
    int _lastFreeIndex = 0;
};

} // namespace GameContents::SortByTypeKit
