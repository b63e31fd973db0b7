/*
 * Keeps the name tables through which scenes, components, methods and transforms are found at run
 * time. Registering a component fills two maps in step: name to factory and fields, and C++ type
 * to its names. Creation goes through the first; naming a live component uses the name stamped on
 * it and falls back on the second. Registration has to come before lookup, because a miss is not
 * logged, only returned as null, -1, false or an empty list. A taken component or method name is
 * refused, whereas a repeated scene or transform name replaces the earlier entry.
 */
#include "engine/core/Registry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"

namespace engine {

// A repeated name swaps the builder but keeps its place in the order, so indices already handed
// out stay valid: registering A, B and then A again returns 0.
int Registry::RegisterScene(const std::string& name, SceneBuilder builder)
{
    if (!_scenes.count(name)) _sceneOrder.push_back(name);
    _scenes[name] = std::move(builder);
    return SceneBuildIndex(name);
}

bool Registry::HasScene(const std::string& name) const { return _scenes.count(name) != 0; }

// The pointer leads into a map node, which later registrations leave in place; registering the
// same name again changes the builder behind it.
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

// Points into the order vector, so the result must not be kept across a RegisterScene that adds a
// name, which may reallocate it.
const std::string* Registry::SceneNameAt(int buildIndex) const
{
    if (buildIndex < 0 || buildIndex >= int(_sceneOrder.size())) return nullptr;
    return &_sceneOrder[size_t(buildIndex)];
}

bool Registry::RegisterComponentType(const std::string& typeName, std::type_index type, ComponentFactory factory,
                                     FieldAccessor fields)
{
    if (typeName.empty()) {
        Log::Error("A component type cannot be registered without a name");
        return false;
    }
    if (auto it = _components.find(typeName); it != _components.end()) {
        // Never replace silently: a second module taking a name would change what documents make.
        Log::Error("Component type name \"" + typeName + "\" is taken" +
                   (it->second.type == type ? " (registered twice)" : " by another type") + "; the second is refused");
        return false;
    }
    // Both maps change only once the checks above have passed, so a refused name leaves no trace
    // in either.
    _components.emplace(typeName, ComponentType{type, std::move(factory), fields});
    _componentNames[type].push_back(typeName);
    return true;
}

const Registry::ComponentFactory* Registry::FindComponent(const std::string& typeName) const
{
    auto it = _components.find(typeName);
    return it == _components.end() ? nullptr : &it->second.factory;
}

Component* Registry::CreateComponent(const std::string& typeName, SceneObject& object) const
{
    auto it = _components.find(typeName);
    if (it == _components.end()) return nullptr;
    Component* made = it->second.factory(object);
    // The stamp lets ComponentTypeName tell variants of one C++ type apart; without it each would
    // go by the type's first name.
    if (made) made->_registeredTypeName = typeName;
    return made;
}

Registry::FieldAccessor Registry::FindComponentFields(const std::string& typeName) const
{
    auto it = _components.find(typeName);
    return it == _components.end() ? nullptr : it->second.fields;
}

const std::string* Registry::ComponentTypeName(std::type_index type) const
{
    auto it = _componentNames.find(type);
    return it == _componentNames.end() || it->second.empty() ? nullptr : &it->second.front();
}

std::vector<std::string> Registry::ComponentTypeNames(std::type_index type) const
{
    auto it = _componentNames.find(type);
    return it == _componentNames.end() ? std::vector<std::string>{} : it->second;
}

const std::string* Registry::ComponentTypeName(const Component& component) const
{
    if (!component.RegisteredTypeName().empty()) {
        auto it = _components.find(component.RegisteredTypeName());
        if (it != _components.end()) return &it->first;
    }
    // Reached when the component carries no registered name. typeid on the reference gives the
    // most derived type, not Component.
    return ComponentTypeName(std::type_index(typeid(component)));
}

// In "A, B<C, D>, E" the comma after C sits at depth 1 and is passed over, while the other two cut
// at depth 0. The last piece is added after the loop, so "A," gives A and an empty name. Empty
// input returns early with no names, which matches a list of zero types.
std::vector<std::string> SplitTypeList(std::string_view written)
{
    std::vector<std::string> names;
    if (written.empty()) return names;
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (c == ',' && depth == 0) {
            names.emplace_back(Unicode::TrimWhiteSpace(written.substr(from, i - from)));
            from = i + 1;
        }
    }
    names.emplace_back(Unicode::TrimWhiteSpace(written.substr(from)));
    return names;
}

void Registry::ReportListMismatch(std::string_view written, std::size_t types)
{
    Log::Error("A component list names " + std::to_string(SplitTypeList(written).size()) + " types but lists " +
               std::to_string(types) + ": \"" + std::string(written) + "\"; none is registered");
}

Registry::Module Registry::ForModule(const std::string& prefix)
{
    if (prefix.empty() || prefix.find('.') != std::string::npos)
        Log::Error("A module prefix must be a non-empty name without '.': \"" + prefix + "\"");
    return Module(*this, prefix);
}

bool Registry::RegisterMethodOfType(std::type_index type, const std::string& name, PersistentMethod method)
{
    if (name.empty() || !method.invoke || !method.accepts) {
        Log::Error("A method for documents needs a name and a body");
        return false;
    }
    // emplace leaves an existing entry untouched, so the first method keeps the name.
    auto [it, added] = _methods.emplace(std::make_pair(type, name), std::move(method));
    if (!added) Log::Error("Method \"" + name + "\" is registered twice for one type; the second is refused");
    return added;
}

// runsOn is written only when a method is found, so test the result before reading it. A component
// target is searched alone, without trying its siblings; a scene object tries its components in
// order and stops at the first match.
const PersistentMethod* Registry::FindMethod(Object& target, const std::string& name, Component** runsOn) const
{
    auto find = [&](Component& c) -> const PersistentMethod* {
        // The component's own type first, then the types it derives from.
        if (auto it = _methods.find({std::type_index(typeid(c)), name}); it != _methods.end()) return &it->second;
        // The exact type had no such method, so entries of other types with this name are asked
        // whether they accept the component.
        for (auto& [key, m] : _methods)
            if (key.second == name && m.accepts(c)) return &m;
        return nullptr;
    };
    if (auto* c = dynamic_cast<Component*>(&target)) {
        if (auto* m = find(*c)) {
            *runsOn = c;
            return m;
        }
        return nullptr;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&target))
        for (auto& c : sceneObject->Components())
            if (auto* m = find(*c)) {
                *runsOn = c.get();
                return m;
            }
    return nullptr;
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
    // The map is ordered by name, so a type registered under several names yields the one that
    // sorts first, not the one registered first.
    for (auto& [name, t] : _transforms)
        if (t.type == type) return &t;
    return nullptr;
}

// Sorted by name, unlike the overload taking a type, which keeps registration order.
std::vector<std::string> Registry::ComponentTypeNames() const
{
    std::vector<std::string> names;
    for (auto& [name, t] : _components) names.push_back(name);
    return names;
}

} // namespace engine
