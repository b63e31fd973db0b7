#include "engine/core/Registry.h"

#include "engine/core/Log.h"

namespace engine {

int Registry::RegisterScene(const std::string& name, SceneBuilder builder)
{
    if (!_scenes.count(name)) _sceneOrder.push_back(name);
    _scenes[name] = std::move(builder);
    return SceneBuildIndex(name);
}

bool Registry::HasScene(const std::string& name) const { return _scenes.count(name) != 0; }

const Registry::SceneBuilder* Registry::FindScene(const std::string& name) const
{
    auto it = _scenes.find(name);
    return it == _scenes.end() ? nullptr : &it->second;
}

int Registry::SceneBuildIndex(const std::string& name) const
{
    for (size_t i = 0; i < _sceneOrder.size(); ++i)
        if (_sceneOrder[i] == name) return int(i);
    return -1;
}

const std::string* Registry::SceneNameAt(int buildIndex) const
{
    if (buildIndex < 0 || buildIndex >= int(_sceneOrder.size())) return nullptr;
    return &_sceneOrder[size_t(buildIndex)];
}

void Registry::RegisterComponentFactory(const std::string& typeName, ComponentFactory factory)
{
    if (_components.count(typeName)) Log::Warning("Component type registered twice: " + typeName);
    _components[typeName] = std::move(factory);
}

const Registry::ComponentFactory* Registry::FindComponent(const std::string& typeName) const
{
    auto it = _components.find(typeName);
    return it == _components.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::ComponentTypeNames() const
{
    std::vector<std::string> names;
    for (auto& [name, f] : _components) names.push_back(name);
    return names;
}

} // namespace engine
