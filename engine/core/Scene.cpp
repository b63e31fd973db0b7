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
        if (!o->GetTransform()->Parent()) roots.push_back({int(roots.size()), o.get()});
    std::vector<SceneObject*> out;
    out.reserve(roots.size());
    for (auto& [i, obj] : roots) out.push_back(obj);
    return out;
}

std::unique_ptr<SceneObject> Scene::Take(SceneObject* object)
{
    // From the back: children come after their parents, and a tree is torn down children first.
    auto rit = std::find_if(_objects.rbegin(), _objects.rend(), [&](auto& p) { return p.get() == object; });
    if (rit == _objects.rend()) return nullptr;
    auto it = std::next(rit).base();
    auto owned = std::move(*it);
    _objects.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) { _objects.push_back(std::move(object)); }

} // namespace engine
