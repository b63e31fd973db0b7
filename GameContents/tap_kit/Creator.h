#pragma once
#include "GameContents/tap_kit/Blast.h"

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
}

namespace GameContents::TapKit {

// Pools of a game's pictures and tap effects. The game makes its pictures (its own maker) and
// hands them back here for reuse; effects are copies of the first object handed in, which
// serves only as their template.
template <class TItem>
class Creator {
public:
    // A pooled picture, or null when the pool is empty.
    std::unique_ptr<TItem> TakeItem()
    {
        if (_itemsPool.empty()) return nullptr;
        auto item = std::move(_itemsPool.back());
        _itemsPool.pop_back();
        return item;
    }
    void TakeItBack(std::unique_ptr<TItem> item)
    {
        if (item) _itemsPool.push_back(std::move(item));
    }
    void TakeItBack(engine::SceneObject* blast)
    {
        if (blast) _blastsPool.push_back(blast);
    }
    int PooledItems() const { return int(_itemsPool.size()); }
    int PooledBlasts() const { return int(_blastsPool.size()); }

    // An effect named "Blast_" + type in `colour`: the top of the pool when it holds two or
    // more, else a new copy of the top one beside it. Null before any was handed in.
    Blast* GetBlast(int type, engine::Color colour);

    // Destroys every pooled picture and effect.
    void Destroy();

private:
    std::vector<std::unique_ptr<TItem>> _itemsPool;
    std::vector<engine::Ref<engine::SceneObject>> _blastsPool;
};

// The effect part, shared by every picture type.
Blast* TakeBlast(std::vector<engine::Ref<engine::SceneObject>>& pool, int type, engine::Color colour);

template <class TItem>
Blast* Creator<TItem>::GetBlast(int type, engine::Color colour)
{
    return TakeBlast(_blastsPool, type, colour);
}

template <class TItem>
void Creator<TItem>::Destroy()
{
    for (auto& item : _itemsPool) item->Destroy();
    _itemsPool.clear();
    for (auto& blast : _blastsPool)
        if (auto* b = blast.Get()) engine::Object::Destroy(b);
    _blastsPool.clear();
}

} // namespace GameContents::TapKit
