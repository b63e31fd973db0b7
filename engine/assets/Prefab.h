#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>
#include <string_view>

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

    const detail::DocModel& Model() const { return *_model; }
    int RootIndex() const { return _root; }

private:
    Prefab();
    std::unique_ptr<detail::DocModel> _model;
    std::string _name;
    int _root = 0;
};

} // namespace engine
