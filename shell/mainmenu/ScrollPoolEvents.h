#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/RecycledScrollList.h"

namespace Velmora::Navigation {

// On every pooled cell: tells who listens when the recycled list binds the cell to an index
// and when it returns the cell to its pool.
class ScrollPoolEvents : public engine::Behaviour, public engine::IRecycledCell {
public:
    engine::Event<ScrollPoolEvents*> OnReturnedToPool;
    engine::Event<ScrollPoolEvents*> OnShown;
    int Index() const { return _index; }

    void ScrollCellIndex(int index) override
    {
        _index = index;
        OnShown.Raise(this);
    }
    void ScrollCellReturn() override
    {
        // Listeners still read the old index.
        OnReturnedToPool.Raise(this);
        _index = -1;
    }

    const char* TypeName() const override { return "ScrollPoolEvents"; }
    template <class V>
    void Fields(V&)
    {
    }

private:
    int _index = -1;
};

} // namespace Velmora::Navigation
