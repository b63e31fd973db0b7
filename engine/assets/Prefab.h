#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class SceneObject;
class IAssetResolver;
class Transform;
namespace detail {
struct DocModel;
}

// An object template: a document with exactly one root object. Each Instantiate makes a fresh
// tree whose references inside the tree point at the new objects.
class Prefab {
public:
    ~Prefab();
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    // Null (with `error`) when the text is no document with one root.
    static std::shared_ptr<Prefab> Parse(std::string_view text, std::string* error = nullptr, std::string name = {});
    // A template of a live object tree (its references out of the tree are dropped).
    static std::shared_ptr<Prefab> FromObject(SceneObject* original);

    const std::string& Name() const { return _name; }
    // Null (with `error` and a log line) when the objects cannot be made; nothing is left
    // behind then. Awake runs after every field of the tree is set.
    SceneObject* Instantiate(Transform* parent = nullptr, IAssetResolver* resolver = nullptr,
                            std::string* error = nullptr) const;
    SceneObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
    std::string ToJson() const;

    // Reads the fields that a component of the root object sets into `target`, without making
    // any object: what a loader wants to know before it enters the scene (a game's settings on
    // its root). `target` is any type with Fields: the component type itself when it can be made
    // apart from an object, or a record naming the same fields. References read null; assets
    // are resolved by key (through `resolver`, else the default one); fields the document does
    // not set keep their value. False (with `error`) when the root has no component of that
    // type name or a field does not read.
    template <class T>
        requires HasFields<T>
    bool ReadRootFields(const std::string& componentType, T& target, std::string* error = nullptr,
                        IAssetResolver* resolver = nullptr) const
    {
        return ReadRootFieldsInto(
            componentType, [](void* t, FieldVisitor& v) { static_cast<T*>(t)->Fields(v); }, &target, error, resolver);
    }
    // The component type name from the running engine's registry (every name T is registered
    // under is tried).
    template <class T>
        requires HasFields<T>
    bool ReadRootFields(T& target, std::string* error = nullptr, IAssetResolver* resolver = nullptr) const
    {
        return ReadRootFieldsInto(
            std::type_index(typeid(T)), [](void* t, FieldVisitor& v) { static_cast<T*>(t)->Fields(v); }, &target, error,
            resolver);
    }
    // The keys of the assets its objects' fields name ({"asset": "<key>"}), each once, in
    // document order: what an instance will load, for a loader to prepare before it makes one.
    // The prefabs its objects are instances of are not looked into.
    std::vector<std::string> AssetKeys() const;
    // Whether the root object has a component of that type name.
    bool RootHasComponent(const std::string& componentType) const;

    const detail::DocModel& Model() const { return *_model; }
    int RootIndex() const { return _root; }

private:
    Prefab();
    using FieldsOf = void (*)(void* target, FieldVisitor& visitor);
    bool ReadRootFieldsInto(const std::string& componentType, FieldsOf fields, void* target, std::string* error,
                            IAssetResolver* resolver) const;
    bool ReadRootFieldsInto(std::type_index type, FieldsOf fields, void* target, std::string* error,
                            IAssetResolver* resolver) const;
    std::unique_ptr<detail::DocModel> _model;
    std::string _name;
    bool _content = false; // read from a document, not made from live objects
    int _root = 0;
};

} // namespace engine
