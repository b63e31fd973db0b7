#pragma once
#include "engine/core/FieldVisitor.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class SceneObject;
class Scene;
class Transform;

// What modules and the app register at start: scene builders (by name, in build order) and
// component types by name (for scene documents).
class Registry {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using ComponentFactory = std::function<Component*(SceneObject&)>;
    // Visits the editor-set fields of a component of the registered type.
    using FieldAccessor = void (*)(Component& component, FieldVisitor& visitor);

    // Returns the build index of the scene.
    int RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    const SceneBuilder* FindScene(const std::string& name) const;
    int SceneBuildIndex(const std::string& name) const; // -1 when unknown
    const std::string* SceneNameAt(int buildIndex) const;
    int SceneCount() const { return int(_sceneOrder.size()); }

    template <class T, class G = SceneObject>
    void RegisterComponent(const std::string& typeName)
    {
        RegisterComponentFactory(typeName, [](G& obj) -> Component* { return obj.template AddComponent<T>(); });
        FieldAccessor fields = nullptr;
        if constexpr (HasFields<T>)
            fields = [](Component& c, FieldVisitor& v) { static_cast<T&>(c).Fields(v); };
        RegisterComponentType(typeName, std::type_index(typeid(T)), fields);
    }
    // The type and field access behind a name (RegisterComponent sets both).
    void RegisterComponentType(const std::string& typeName, std::type_index type, FieldAccessor fields);
    // Null when the type has no fields (or is unknown).
    FieldAccessor FindComponentFields(const std::string& typeName) const;
    // The name a component type was registered under; null when unregistered.
    const std::string* ComponentTypeName(std::type_index type) const;
    void RegisterComponentFactory(const std::string& typeName, ComponentFactory factory);

    // Transform subclasses (a rect transform) that scene documents name by type.
    using TransformFactory = SceneObject* (*)(std::string name);
    using TransformFieldAccessor = void (*)(Transform& transform, FieldVisitor& visitor);
    struct TransformType {
        std::string name;
        std::type_index type;
        TransformFactory factory;
        TransformFieldAccessor fields; // null when the type has no Fields
    };
    template <class T, class G = SceneObject>
    void RegisterTransform(const std::string& typeName)
    {
        TransformFieldAccessor fields = nullptr;
        if constexpr (HasFields<T>) fields = [](Transform& t, FieldVisitor& v) { static_cast<T&>(t).Fields(v); };
        RegisterTransformType(typeName, std::type_index(typeid(T)),
                              [](std::string name) -> SceneObject* { return G::template CreateWith<T>(std::move(name)); },
                              fields);
    }
    void RegisterTransformType(const std::string& typeName, std::type_index type, TransformFactory factory,
                               TransformFieldAccessor fields);
    const TransformType* FindTransform(const std::string& typeName) const;
    const TransformType* FindTransform(std::type_index type) const;
    const ComponentFactory* FindComponent(const std::string& typeName) const;
    std::vector<std::string> ComponentTypeNames() const;

private:
    std::map<std::string, SceneBuilder> _scenes;
    std::vector<std::string> _sceneOrder;
    std::map<std::string, ComponentFactory> _components;
    std::map<std::string, FieldAccessor> _componentFields;
    std::map<std::type_index, std::string> _componentNames;
    std::map<std::string, TransformType> _transforms;
};

} // namespace engine
