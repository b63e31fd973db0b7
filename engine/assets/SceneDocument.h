#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AsyncOperation;
class SceneObject;
class IAssetResolver;
class Registry;
class Transform;
enum class LoadSceneMode;
namespace detail {
struct DocModel;
}

// A scene as a JSON document:
//   {"name": "Main", "objects": [
//     {"id": "player", "name": "Player", "tag": "Player", "layer": 0, "active": true, "parent": "<id>",
//      "transform": {"type": "RectTransform", "position": [x, y, z], "rotation": [x, y, z] or [x, y, z, w],
//                    "scale": [x, y, z], "fields": {...}},
//      "components": [{"type": "<registered name>", "id": "<id>", "enabled": true, "fields": {...}}]},
//     {"id": "hud", "prefab": "<asset key>", "parent": "player"}]}
// Field values: numbers, texts, true/false, [x, y(, z, w)] vectors, colours as [r, g, b, a] or
// "#RRGGBBAA", {"ref": "<object or component id>"} (optionally with "component": "<type or id>"),
// assets as "<key>" or {"asset": "<key>"}, objects for nested records, arrays for lists.
class SceneDocument {
public:
    ~SceneDocument();
    SceneDocument(const SceneDocument&) = delete;
    SceneDocument& operator=(const SceneDocument&) = delete;

    // Null (with `error`) when the text is not a well-formed document: bad JSON, wrong value
    // kinds, duplicate ids, unknown parents or references, parent cycles.
    static std::shared_ptr<SceneDocument> Parse(std::string_view text, std::string* error = nullptr,
                                                std::string name = {});
    // The document of live objects (with their subtrees).
    static std::shared_ptr<SceneDocument> FromObjects(const std::vector<SceneObject*>& roots, std::string name = {});

    const std::string& Name() const { return _name; }
    int ObjectCount() const;
    std::string ToJson(int indent = 2) const;

    // Every component and transform type known to `registry`.
    bool Validate(const Registry& registry, std::string* error = nullptr) const;
    // Makes the objects in the scene being built (else the active scene); top-level objects go
    // under `parent`. On failure nothing is left behind and `error` says why.
    bool Instantiate(Transform* parent = nullptr, IAssetResolver* resolver = nullptr,
                     std::vector<SceneObject*>* roots = nullptr, std::string* error = nullptr) const;

    // Loads the document as the scene `sceneName` (single or additive). A document that does
    // not validate starts no load: null, with `error` and a log line.
    static std::shared_ptr<AsyncOperation> LoadScene(std::shared_ptr<const SceneDocument> document,
                                                     const std::string& sceneName, LoadSceneMode mode,
                                                     std::shared_ptr<IAssetResolver> resolver = nullptr,
                                                     std::string* error = nullptr);
    // Registers the document as a named scene, so it loads by name or build index like any
    // other; returns the build index.
    static int RegisterScene(Registry& registry, const std::string& sceneName,
                             std::shared_ptr<const SceneDocument> document,
                             std::shared_ptr<IAssetResolver> resolver = nullptr);

    const detail::DocModel& Model() const { return *_model; }

private:
    SceneDocument();
    std::unique_ptr<detail::DocModel> _model;
    std::string _name;
    std::string _source; // the file it was read from, named in its messages
};

} // namespace engine
