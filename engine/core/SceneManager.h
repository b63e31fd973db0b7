#pragma once
#include "engine/core/Registry.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load or unload. Progress reaches 0.9 while activation is held back,
// 1 when done.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // Holds a load's build until `ready` says what the build needs is in (its pictures,
    // decoded on the workers); the progress stays under 0.9 meanwhile. Later loads wait too.
    void BuildWhen(std::function<bool()> ready) { _ready = std::move(ready); }
    bool ReadyToBuild() const { return !_ready || _ready(); }
    // Failure text when the load could not happen (unknown scene, builder error).
    const std::string& Error() const { return _error; }
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    friend class Engine;
    void Finish();
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    int _priority = 0;
    std::function<bool()> _ready;
    std::string _error;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

// Loads and unloads scenes from registered builders (or any builder function). Reached
// through the static calls, which act on the current engine.
// Thrown by a scene's builder whose load is waited for by an owner that reports the failure
// (the asset-delivery system hands it to whoever loads the scene): noted as a warning only.
class SceneBuildFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneManager {
public:
    // Synchronous loads take effect at the end of the current frame (at once outside a frame).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over at least one frame; the scene is built when activation is allowed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene built by `builder` under `name` (scenes that arrive as documents).
    static std::shared_ptr<AsyncOperation> LoadSceneFromBuilder(const std::string& name, Registry::SceneBuilder builder,
                                                                LoadSceneMode mode);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* DontDestroyOnLoadScene();
    // Moves a root object, with its children, into another loaded scene; it then lives and is
    // unloaded with that scene. False (nothing moves) for a child object or a missing scene.
    static bool MoveSceneObjectToScene(SceneObject* object, Scene* scene);

    static int AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> listener);
    static int AddSceneUnloadedListener(std::function<void(Scene*)> listener);
    // Called just before a scene's objects are destroyed (also at engine shutdown), so whatever
    // lives with the scene (its dependency container) can end while its objects still exist.
    static int AddSceneUnloadingListener(std::function<void(Scene*)> listener);
    static int AddActiveSceneChangedListener(std::function<void(Scene*, Scene*)> listener);
    static void RemoveListener(int id);
};

} // namespace engine
