/*
 * Makes a fixed set of inactive copies at Start and hands out the first one that is not active.
 * Activity is the only mark of use: a caller claims a copy by activating it and gives it back by
 * deactivating it, so two requests with no activation between them get the same copy.
 */
#include "GameContents/kits/board_game_kit/ObjectsPool.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace GameContents::BoardGameKit {

ObjectsPool* ObjectsPool::SharedInstance = nullptr;

ObjectsPool::~ObjectsPool()
{
    // A pool that has since been replaced as the shared one must not clear its successor.
    if (SharedInstance == this) SharedInstance = nullptr;
}

void ObjectsPool::Awake()
{
    if (setsSharedInstance) SharedInstance = this;
}

void ObjectsPool::Start()
{
    pooledObjects.clear();
    if (amountToPool > 0 && !objectToPool) {
        engine::Log::Warning("[ObjectsPool] no object to pool: the pool stays empty");
        return;
    }
    for (int i = 0; i < amountToPool; ++i) {
        auto* copy = engine::Instantiate(objectToPool.Get(), objectsParent.Get());
        if (!copy) break;
        copy->SetActive(false);
        pooledObjects.emplace_back(copy);
    }
}

// Returns null when no copy is free; the pool does not grow.
engine::SceneObject* ObjectsPool::GetPooledObject() const
{
    // Bounded by the copies actually made as well, so a count changed later cannot read past them.
    const size_t bound = std::min(size_t(std::max(amountToPool, 0)), pooledObjects.size());
    for (size_t i = 0; i < bound; ++i) {
        auto* obj = pooledObjects[i].Get();
        if (obj && !obj->ActiveInHierarchy()) return obj;
    }
    return nullptr;
}

} // namespace GameContents::BoardGameKit
