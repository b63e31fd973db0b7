#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/core/PersistentCall.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

// Registers each listed component type under its name as written here, so a module names a type
// once:  VELMORA_REGISTER_COMPONENTS(module, Ball, Goal);  is  module.RegisterComponent<Ball>("Ball");
// module.RegisterComponent<Goal>("Goal");  (through a module, under its prefix).
#define VELMORA_REGISTER_COMPONENTS(registry, ...) \
    (registry).template RegisterComponents<__VA_ARGS__>(#__VA_ARGS__)

namespace engine {

// The names of a written list of types ("A, B<C, D>, E" -> A, B<C, D>, E): split at the commas
// outside angle brackets and parentheses, each trimmed.
std::vector<std::string> SplitTypeList(std::string_view written);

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

    // Component types by name, for scene documents. A name names one type: registering a
    // second type (or factory) under a taken name is refused with an error line and returns
    // false. One C++ type may be registered under several names, each with its own factory
    // (a variant set up differently); a component made through a name keeps that name
    // (Component::RegisteredTypeName), and copies (Instantiate) are made through it again.
    // Modules register under their own prefix through ForModule.
    template <class T, class G = SceneObject>
    bool RegisterComponent(const std::string& typeName)
    {
        return RegisterComponent<T, G>(typeName, [](G& obj) -> T* { return obj.template AddComponent<T>(); });
    }
    // `factory` adds the component to the object (and may set it up); null when it cannot.
    template <class T, class G = SceneObject>
    bool RegisterComponent(const std::string& typeName, std::function<T*(G&)> factory)
    {
        FieldAccessor fields = nullptr;
        if constexpr (HasFields<T>)
            fields = [](Component& c, FieldVisitor& v) { static_cast<T&>(c).Fields(v); };
        return RegisterComponentType(
            typeName, std::type_index(typeid(T)),
            [factory = std::move(factory)](SceneObject& obj) -> Component* { return factory(static_cast<G&>(obj)); },
            fields);
    }
    // Each of Ts under its name in `written` (the list as written, through the macro
    // VELMORA_REGISTER_COMPONENTS); false when any is refused or the names do not match the types.
    template <class... Ts>
    bool RegisterComponents(std::string_view written)
    {
        return RegisterEach<Ts...>(written, [this](auto* type, const std::string& name) {
            return this->template RegisterComponent<std::remove_pointer_t<decltype(type)>>(name);
        });
    }
    // False (with an error line) when the name is empty or taken.
    bool RegisterComponentType(const std::string& typeName, std::type_index type, ComponentFactory factory,
                               FieldAccessor fields);
    // Null when the type has no fields (or is unknown).
    FieldAccessor FindComponentFields(const std::string& typeName) const;
    // The first name a component type was registered under; null when unregistered.
    const std::string* ComponentTypeName(std::type_index type) const;
    // Every name a type is registered under, in registration order.
    std::vector<std::string> ComponentTypeNames(std::type_index type) const;
    // The name a live component is written under: the name it was made through, else its
    // type's first name; null when its type is unregistered.
    const std::string* ComponentTypeName(const Component& component) const;
    // Makes a component through a name (null when the name is unknown or the factory fails);
    // the component keeps the name.
    Component* CreateComponent(const std::string& typeName, SceneObject& object) const;

    // The part of the registry a module fills: everything it names is "<prefix>.<name>", so
    // modules never take each other's names, and the module's documents name its types so.
    //   void Register(engine::Registry& r) { auto m = r.ForModule("Fakes"); m.RegisterComponent<Ball>("Ball"); }
    class Module {
    public:
        const std::string& Prefix() const { return _prefix; }
        // "<prefix>.<name>"
        std::string Scoped(const std::string& name) const { return _prefix + "." + name; }
        template <class T, class G = SceneObject>
        bool RegisterComponent(const std::string& name)
        {
            return _registry->RegisterComponent<T, G>(Scoped(name));
        }
        template <class T, class G = SceneObject>
        bool RegisterComponent(const std::string& name, std::function<T*(G&)> factory)
        {
            return _registry->RegisterComponent<T, G>(Scoped(name), std::move(factory));
        }
        template <class... Ts>
        bool RegisterComponents(std::string_view written)
        {
            return RegisterEach<Ts...>(written, [this](auto* type, const std::string& name) {
                return this->template RegisterComponent<std::remove_pointer_t<decltype(type)>>(name);
            });
        }
        template <class T, class M>
        bool RegisterMethod(const std::string& name, M method)
        {
            return _registry->RegisterMethod<T>(name, method);
        }
        Registry& Parent() { return *_registry; }

    private:
        friend class Registry;
        Module(Registry& registry, std::string prefix) : _registry(&registry), _prefix(std::move(prefix)) {}
        Registry* _registry;
        std::string _prefix;
    };
    // A module's view; the prefix must be non-empty and free of '.' (an error line otherwise).
    Module ForModule(const std::string& prefix);

    // Calls `add((T*)nullptr, name)` for each type with its name from the written list; a list
    // whose names are not one a type registers nothing (an error line).
    template <class... Ts, class Add>
    static bool RegisterEach(std::string_view written, Add add)
    {
        auto names = SplitTypeList(written);
        if (names.size() != sizeof...(Ts)) {
            ReportListMismatch(written, sizeof...(Ts));
            return false;
        }
        std::size_t at = 0;
        bool all = true;
        ((all = add(static_cast<Ts*>(nullptr), names[at++]) && all), ...);
        return all;
    }
    static void ReportListMismatch(std::string_view written, std::size_t types);

    // Methods that documents wire events to (a button's click calling SetScore(3)). A method
    // is registered on a component type with no parameter or one of bool, an integer, a
    // floating-point number, std::string (by value or const reference), or a pointer to an
    // engine object (a component or scene object type). Returns false (with an error line)
    // when the type already has a method of that name.
    template <class T, class M>
    bool RegisterMethod(const std::string& name, M method)
    {
        return RegisterMethodOfType(std::type_index(typeid(T)), name, PersistentMethod::Make<T>(method));
    }
    bool RegisterMethodOfType(std::type_index type, const std::string& name, PersistentMethod method);
    // True when the type has a method of that name (kits that several modules carry register once).
    bool HasMethod(std::type_index type, const std::string& name) const { return _methods.count({type, name}) > 0; }
    // The method of that name on the component's type (or, for a scene object, on the first of
    // its components that has one), with the component it runs on; null when there is none.
    const PersistentMethod* FindMethod(Object& target, const std::string& name, Component** runsOn) const;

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
    struct ComponentType {
        std::type_index type;
        ComponentFactory factory;
        FieldAccessor fields;
    };
    std::map<std::string, ComponentType> _components;
    std::map<std::type_index, std::vector<std::string>> _componentNames;
    std::map<std::pair<std::type_index, std::string>, PersistentMethod> _methods;
    std::map<std::string, TransformType> _transforms;
};

} // namespace engine
