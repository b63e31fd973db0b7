#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::CatchBase {

// Hands out clones of one template and takes them back; it never destroys what it made, so a
// stage can spawn and catch every second without making and destroying scene objects.
class SetPool {
public:
    explicit SetPool(engine::SceneObject* spawnSceneObject) : _spawnSceneObject(spawnSceneObject) {}

    // The handed-out set itself, keyed by object; each entry's handle reads null once its object
    // has been destroyed elsewhere.
    using ActiveSet = std::unordered_map<const engine::SceneObject*, engine::Ref<engine::SceneObject>>;
    const ActiveSet& SetActiveObjects() const { return _setActiveObjects; }
    std::size_t FreeCount() const { return _despawnPool.size(); }

    engine::SceneObject* Spawn(engine::Transform* transform, bool worldPositionStays, bool reset);
    // The spawned object's component of type T; without one the object goes back and the result is null.
    template <class T>
    T* Spawn(engine::Transform* transform, bool worldPositionStays, bool reset)
    {
        engine::SceneObject* object = Spawn(transform, worldPositionStays, reset);
        if (!object) return nullptr;
        if (_namesSpawns) object->SetName(std::to_string(_count++));
        if (T* component = object->GetComponent<T>()) return component;
        DeSpawn(object);
        return nullptr;
    }
    // Adopts an object made elsewhere: freed (inactive, on the stack) or handed out.
    void Attach(engine::SceneObject* object, bool deSpawn);
    void DeSpawn(engine::SceneObject* object);
    void DeSpawnAll();
    // Forgets every object, freed or handed out, without touching any of them.
    void Clear();
    // The typed spawn names each object it hands out "0", "1", "2" ... in spawning order
    // (whether or not it carries the component asked for).
    void NameSpawns(bool value) { _namesSpawns = value; }

private:
    bool _namesSpawns = false;
    int _count = 0;
    engine::Ref<engine::SceneObject> _spawnSceneObject;
    std::vector<engine::Ref<engine::SceneObject>> _despawnPool;
    ActiveSet _setActiveObjects;
};

class Pool : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> blueprint;
    // The pool's typed spawns name their objects by spawning order (see SetPool::NameSpawns).
    bool namesSpawns = false;

    template <class V>
    void Fields(V& v)
    {
        v("blueprint", blueprint);
    }

    // Made around `blueprint` on first use; there is only ever one.
    CatchBase::SetPool& SetPool();
    // Gives each child of the pool's node, in their order before the shuffle, a sibling index
    // drawn from 0 to the child count - 1, so anchors laid out by sibling order change places.
    void Shuffle();

private:
    std::unique_ptr<CatchBase::SetPool> _setPool;
};

} // namespace GameContents::CatchBase
