#pragma once
#include "GameContents/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::SortByTypeKit {

// A container's cells, filled in order: each piece taken goes under the next free cell.
class SlotGrid : public Toolkit::ToolkitBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> positionsSlots;

    template <class V>
    void Fields(V& v)
    {
        v("positionsSlots", positionsSlots);
    }

    const std::vector<engine::Ref<engine::Transform>>& PositionsSlots() const { return positionsSlots; }
    int LastFreeIndex() const { return _lastFreeIndex; }

    // Puts `go` under the next free cell (keeping where it stands) and moves on: true; with no
    // cell left (or a missing one) nothing changes: false.
    bool Add(engine::SceneObject* go);
    // The same, answering the cell it went under (null with none left), for pieces that then
    // jump into it.
    engine::Transform* AddToCell(engine::SceneObject* go);
    void Clear() { _lastFreeIndex = 0; }

private:
    int _lastFreeIndex = 0;
};

} // namespace GameContents::SortByTypeKit
