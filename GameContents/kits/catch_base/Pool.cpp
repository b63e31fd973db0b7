/*
 * Recycles scene objects through two containers, a stack of freed ones and a map of those handed
 * out. Spawn tries the stack before it clones the template, then records the object in the map;
 * DeSpawn and DeSpawnAll move objects back and make them inactive. Pool builds its SetPool on the
 * first request, so the template and the naming flag are read at that moment and later changes to
 * them don't reach it.
 */
#include "GameContents/kits/catch_base/Pool.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace GameContents::CatchBase {

engine::SceneObject* SetPool::Spawn(engine::Transform* transform, bool worldPositionStays, bool reset)
{
    engine::SceneObject* object = nullptr;
    // Objects destroyed behind the pool's back are dropped, not handed out again.
    while (!object && !_despawnPool.empty()) {
        object = _despawnPool.back().Get();
        _despawnPool.pop_back();
    }
    if (!object) {
        auto* original = _spawnSceneObject.Get();
        if (!original) {
            engine::Log::Warning("[SetPool] no template to clone");
            return nullptr;
        }
        object = engine::Instantiate(original, transform, worldPositionStays);
    } else {
        // A reused object lands on its new parent's origin whatever worldPositionStays says; that
        // flag reaches fresh clones only.
        object->GetTransform()->SetParent(transform, true);
        object->GetTransform()->SetLocalPosition({});
        if (reset) {
            object->GetTransform()->SetLocalScale({1, 1, 1});
            object->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
        }
    }
    object->SetActive(true);
    _setActiveObjects[object] = object;
    return object;
}

void SetPool::Attach(engine::SceneObject* object, bool deSpawn)
{
    if (!object) return;
    if (deSpawn) {
        object->SetActive(false);
        _despawnPool.emplace_back(object);
    } else {
        object->SetActive(true);
        _setActiveObjects[object] = object;
    }
}

void SetPool::DeSpawn(engine::SceneObject* object)
{
    auto it = _setActiveObjects.find(object);
    // A second DeSpawn of the same object finds no entry and does nothing, so the object can't
    // land on the stack twice.
    if (it == _setActiveObjects.end() || it->second.Get() != object) return;
    _setActiveObjects.erase(it);
    _despawnPool.emplace_back(object);
    object->SetActive(false);
}

void SetPool::DeSpawnAll()
{
    // The map is emptied before objects are switched off, so code that runs on deactivation can't
    // disturb the loop.
    auto handedOut = std::move(_setActiveObjects);
    _setActiveObjects.clear();
    for (auto& [key, ref] : handedOut) {
        auto* object = ref.Get();
        if (!object) continue;
        object->SetActive(false);
        _despawnPool.push_back(ref);
    }
}

void SetPool::Clear()
{
    _despawnPool.clear();
    _setActiveObjects.clear();
}

CatchBase::SetPool& Pool::SetPool()
{
    if (!_setPool) {
        _setPool = std::make_unique<CatchBase::SetPool>(blueprint.Get());
        _setPool->NameSpawns(namesSpawns);
    }
    return *_setPool;
}

void Pool::Shuffle()
{
    // The list is taken before the loop, since SetSiblingIndex changes the order being read.
    const std::vector<engine::Transform*> children = GetTransform()->Children();
    const int count = int(children.size());
    for (auto* child : children) child->SetSiblingIndex(engine::Random::Range(0, count));
}

} // namespace GameContents::CatchBase
