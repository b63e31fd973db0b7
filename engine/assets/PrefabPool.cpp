/*
 * Keeps released instances of scene object templates and hands them out again instead of copying
 * each time. One map leads from a template's instance id to its pool, another from a handed-out
 * instance's id to its template's id. Reuse fills both, and Release follows them back, so an
 * instance has to come from Reuse before it can be released. Both maps are shared by all callers
 * and are not locked.
 */
#include "engine/assets/PrefabPool.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace engine {

namespace {

// The kept instances of one template; Get makes a copy when none is left.
struct PoolEntry {
    explicit PoolEntry(SceneObject* prefab) : pool(PoolOptions(prefab)) {}
    static ObjectPool<Ref<SceneObject>>::Options PoolOptions(SceneObject* prefab)
    {
        ObjectPool<Ref<SceneObject>>::Options options;
        // Holds the template through a Ref and looks it up at every call; when that gives null,
        // the result is an empty Ref instead of a copy.
        options.create = [template_ = Ref<SceneObject>(prefab)] {
            SceneObject* original = template_.Get();
            return Ref<SceneObject>(original ? Instantiate(original) : nullptr);
        };
        options.isValid = [](const Ref<SceneObject>& kept) { return kept.Get() != nullptr; };
        return options;
    }
    ObjectPool<Ref<SceneObject>> pool;
    // Release adds an instance here and to the pool together, and Reuse takes it out again when
    // the pool hands it over.
    std::vector<Ref<SceneObject>> kept; // to refuse a second release
};

// By template instance id; each handed-out instance remembers its template's id.
std::map<int, std::unique_ptr<PoolEntry>>& PrefabPools()
{
    static std::map<int, std::unique_ptr<PoolEntry>> pools;
    return pools;
}

PoolEntry& PoolOf(SceneObject* prefab)
{
    // The index operator inserts a null entry for a new id, which the next line fills. The
    // template must not be null.
    auto& entry = PrefabPools()[prefab->GetInstanceID()];
    if (!entry) entry = std::make_unique<PoolEntry>(prefab);
    return *entry;
}
// An instance's entry stays after its release, so a second release passes this lookup and is
// refused by the kept list instead.
std::map<int, int>& PooledOwners()
{
    static std::map<int, int> owners;
    return owners;
}

void ForEachPooled(SceneObject* obj, void (IPooledComponent::*call)())
{
    // IPooledComponent does not derive from Component, so the dynamic cast picks out the
    // components that implement both and skips the rest.
    for (auto* component : obj->GetComponentsInChildren<Component>(true))
        if (auto* pooled = dynamic_cast<IPooledComponent*>(component)) (pooled->*call)();
}

} // namespace

SceneObject* PrefabPool::Reuse(SceneObject* prefab, Vector3 position, Quaternion rotation, Transform* parent)
{
    if (!prefab) {
        Log::Error("PrefabPool: no template to reuse");
        return nullptr;
    }
    PoolEntry& entry = PoolOf(prefab);
    SceneObject* instance = entry.pool.Get().Get();
    if (!instance) return nullptr;
    // Without this the instance would still count as kept, and its next Release would be refused.
    // References that have gone null are dropped in the same pass.
    std::erase_if(entry.kept, [&](const Ref<SceneObject>& k) { return !k.Get() || k.Get() == instance; });
    PooledOwners()[instance->GetInstanceID()] = prefab->GetInstanceID();
    instance->GetTransform()->SetParent(parent, false);
    instance->GetTransform()->SetPosition(position);
    instance->GetTransform()->SetRotation(rotation);
    // Runs once parent and pose are set but before activation, so a component can reset itself at
    // its new place.
    ForEachPooled(instance, &IPooledComponent::OnReuse);
    instance->SetActive(true);
    return instance;
}

bool PrefabPool::Release(SceneObject* instance)
{
    if (!instance || !instance->IsAlive()) return false;
    auto owner = PooledOwners().find(instance->GetInstanceID());
    if (owner == PooledOwners().end()) {
        Log::Error("PrefabPool: " + instance->Name() + " was not handed out by the pool");
        return false;
    }
    auto pool = PrefabPools().find(owner->second);
    if (pool == PrefabPools().end()) return false;
    PoolEntry& entry = *pool->second;
    // Checked before any callback: a repeated release must not run OnRelease again or put the
    // instance in the pool twice, where two callers could receive it.
    if (std::any_of(entry.kept.begin(), entry.kept.end(), [&](const Ref<SceneObject>& k) { return k.Get() == instance; }))
        return false;
    ForEachPooled(instance, &IPooledComponent::OnRelease);
    instance->SetActive(false);
    entry.kept.push_back(instance);
    entry.pool.Release(instance);
    return true;
}

int PrefabPool::CountKept(SceneObject* prefab)
{
    if (!prefab) return 0;
    auto it = PrefabPools().find(prefab->GetInstanceID());
    if (it == PrefabPools().end()) return 0;
    // References to destroyed instances can stay in the list until the next Reuse, so they are
    // left out of the count.
    return int(std::count_if(it->second->kept.begin(), it->second->kept.end(),
                             [](const Ref<SceneObject>& k) { return k.Get() != nullptr; }));
}

// Instances handed out before this are no longer known: releasing one logs an error and returns
// false. The next Reuse of a template starts a new pool.
void PrefabPool::Clear()
{
    PrefabPools().clear();
    PooledOwners().clear();
}

} // namespace engine
