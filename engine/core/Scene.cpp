#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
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

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<std::pair<int, GameObject*>> roots;
    for (auto& o : _objects)
        if (!o->GetTransform()->Parent()) roots.push_back({int(roots.size()), o.get()});
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (auto& [i, go] : roots) out.push_back(go);
    return out;
}

std::unique_ptr<GameObject> Scene::Take(GameObject* object)
{
    auto it = std::find_if(_objects.begin(), _objects.end(), [&](auto& p) { return p.get() == object; });
    if (it == _objects.end()) return nullptr;
    auto owned = std::move(*it);
    _objects.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) { _objects.push_back(std::move(object)); }

} // namespace engine
