/*
 * Keeps a scene's objects in a flat owning list where an object remembers its own slot, so removal
 * needs no search. Adopt appends and records the slot; Take empties it, hands ownership to the
 * caller and now and then compacts the list.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : _name(std::move(name)), _buildIndex(buildIndex), _handle(handle)
{
}

Scene::~Scene()
{
    // Children before parents, so no transform outlives its parent's bookkeeping.
    while (!_objects.empty()) _objects.pop_back();
}

std::vector<SceneObject*> Scene::GetRootSceneObjects() const
{
    std::vector<std::pair<int, SceneObject*>> roots;
    for (auto& o : _objects)
        if (o && !o->GetTransform()->Parent()) roots.push_back({int(roots.size()), o.get()});
    std::vector<SceneObject*> out;
    out.reserve(roots.size());
    for (auto& [i, obj] : roots) out.push_back(obj);
    return out;
}

std::unique_ptr<SceneObject> Scene::Take(SceneObject* object)
{
    const size_t at = object->_indexInScene;
    if (at >= _objects.size() || _objects[at].get() != object) return nullptr;
    auto owned = std::move(_objects[at]);
    ++_holes;
    // With 5 slots, two holes stay (4 > 5 fails) and the third compacts (6 > 5). Without
    // renumbering, the slot check above would turn away objects that had shifted.
    if (_holes * 2 > _objects.size()) {
        std::erase(_objects, nullptr);
        _holes = 0;
        for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->_indexInScene = i;
    }
    return owned;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object)
{
    object->_indexInScene = _objects.size();
    _objects.push_back(std::move(object));
}

} // namespace engine
