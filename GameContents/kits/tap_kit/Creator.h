#pragma once
#include "GameContents/kits/tap_kit/Blast.h"

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include "engine/core/Vector.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Prefab;
} // namespace engine

namespace GameContents::TapKit {

// The arrow game parks a returned effect here.
inline constexpr engine::Vector3 kParkPoint{5000, 0, 0};

engine::SceneObject* TakeOrMake(std::vector<engine::Ref<engine::SceneObject>>& pool,
                                const std::shared_ptr<engine::Prefab>& blastTemplate, engine::Transform* parent);
void Park(engine::SceneObject* blast, std::optional<engine::Vector3> park);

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

    // The tracing games' pool: a pooled effect shown again, or a new copy of `blastTemplate`
    // (under `parent`) when the pool is empty. Null without either.
    engine::SceneObject* GetBlast(const std::shared_ptr<engine::Prefab>& blastTemplate, engine::Transform* parent = nullptr)
    {
        return TakeOrMake(_blastsPool, blastTemplate, parent);
    }
    // Back into the pool, hidden; parked far off screen first when `park` is given.
    void TakeItBack(engine::SceneObject* blast, std::optional<engine::Vector3> park)
    {
        Park(blast, park);
        if (blast) _blastsPool.push_back(blast);
    }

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
