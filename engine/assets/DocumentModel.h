#pragma once
// Internal to engine/assets: the object model behind scene documents, prefabs and Instantiate.
#include "engine/assets/AssetTypes.h"
#include "engine/assets/JsonFields.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Registry;
class Transform;
} // namespace engine

namespace engine::detail {

struct DocComponent {
    std::string type;
    std::string id;
    std::optional<bool> enabled;
    Json fields = Json::object();
};

struct DocObject {
    std::string id;
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    int parent = -1;
    std::string prefab; // key of a prefab this object is an instance of
    std::string transformType;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    Json transformFields = Json::object();
    std::vector<DocComponent> components;
};

struct DocModel {
    std::string name;
    std::vector<DocObject> objects;
    std::map<std::string, int> objectIds;
    std::map<std::string, std::pair<int, int>> componentIds;
};

// Reads {"name": ..., "objects": [...]}; false with `error` naming the first problem.
// Field values are moved out of `document`.
bool ParseModel(Json& document, DocModel& model, std::string& error);
Json ModelToJson(const DocModel& model);
// The keys of the assets its objects' fields name ({"asset": "<key>"}), each once, in document
// order: what building it will load, for a loader to prepare first. Prefabs it names as
// instances are not looked into.
std::vector<std::string> AssetKeysOf(const DocModel& model);

// Checks component and transform types before anything is created.
bool ValidateModel(const DocModel& model, const Registry& registry, std::string& error);

struct BuildOptions {
    Transform* parent = nullptr;
    IAssetResolver* resolver = nullptr;
    // For copies: objects outside the copied tree and the assets the original held.
    const std::vector<Object*>* externals = nullptr;
    const std::vector<std::shared_ptr<void>>* shared = nullptr;
    std::string where;    // name of the document, for messages
    int depth = 0;        // prefab nesting
    bool content = true;  // read from a document (not a copy of live objects): the content rules hold
};

// Creates the objects inside one activation batch. On failure everything made is destroyed
// again and `error` says why. `created` receives every object made, in model order.
bool BuildModel(const DocModel& model, const BuildOptions& options, std::vector<SceneObject*>& created,
                std::string& error);

// The model of live objects and their subtrees. `internalIds` makes references inside the
// trees point at "#<index>" ids; references to anything else become {"ext": n} entries of
// `externals` (or, without that list, are dropped with a warning).
struct CaptureOptions {
    std::vector<Object*>* externals = nullptr;
    std::vector<std::shared_ptr<void>>* shared = nullptr; // assets kept by pointer; else by key
};
void CaptureModel(const std::vector<SceneObject*>& roots, const CaptureOptions& options, DocModel& model);

} // namespace engine::detail
