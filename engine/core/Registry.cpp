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

void Registry::RegisterComponentType(const std::string& typeName, std::type_index type, FieldAccessor fields)
{
    _componentFields[typeName] = fields;
    _componentNames.insert_or_assign(type, typeName);
}

Registry::FieldAccessor Registry::FindComponentFields(const std::string& typeName) const
{
    auto it = _componentFields.find(typeName);
    return it == _componentFields.end() ? nullptr : it->second;
}

const std::string* Registry::ComponentTypeName(std::type_index type) const
{
    auto it = _componentNames.find(type);
    return it == _componentNames.end() ? nullptr : &it->second;
}

void Registry::RegisterTransformType(const std::string& typeName, std::type_index type, TransformFactory factory,
                                     TransformFieldAccessor fields)
{
    _transforms.insert_or_assign(typeName, TransformType{typeName, type, factory, fields});
}

const Registry::TransformType* Registry::FindTransform(const std::string& typeName) const
{
    auto it = _transforms.find(typeName);
    return it == _transforms.end() ? nullptr : &it->second;
}

const Registry::TransformType* Registry::FindTransform(std::type_index type) const
{
    for (auto& [name, t] : _transforms)
        if (t.type == type) return &t;
    return nullptr;
}

std::vector<std::string> Registry::ComponentTypeNames() const
{
    std::vector<std::string> names;
    for (auto& [name, f] : _components) names.push_back(name);
    return names;
}

} // namespace engine
