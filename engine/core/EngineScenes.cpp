// Scene loading and unloading of the frame loop.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

// Loads and unloads scenes and offers the static calls through which other code asks for it.
// Requests become entries in _sceneOps, which ProcessSceneOps works off from the front; a plain
// load made outside a frame skips that queue. PerformLoad builds a scene and UnloadNow tears one
// down, both calling registered listeners on the way. _scenes owns the loaded scenes, while the
// one that outlives Single loads is held apart in _dontDestroy. An AsyncOperation carries
// progress, error and completion callbacks back to the requester.
Scene* Engine::DontDestroyScene()
{
    if (!_dontDestroy) {
        _dontDestroy = std::make_unique<Scene>("KeepAcrossSceneLoads", -1, _nextSceneHandle++);
        // No PerformLoad runs for this scene, so it is marked loaded here.
        _dontDestroy->_loaded = true;
    }
    return _dontDestroy.get();
}

std::shared_ptr<AsyncOperation> Engine::QueueSceneLoad(const std::string& name, Registry::SceneBuilder builder,
                                                       int buildIndex, LoadSceneMode mode, bool async)
{
    auto op = std::make_unique<PendingSceneOp>();
    op->name = name;
    op->builder = std::move(builder);
    op->buildIndex = buildIndex;
    op->mode = mode;
    op->operation = std::make_shared<AsyncOperation>();
    op->queuedFrame = Time::FrameCount();
    auto result = op->operation;
    // Outside a frame the load runs at once, ahead of anything queued and without asking the
    // operation's activation switch.
    if (!async && !_inFrame) {
        PerformLoad(*op);
        return result;
    }
    // With -1 the same-frame test in ProcessSceneOps does not hold the load back, but it still
    // waits behind operations queued earlier.
    if (!async) op->queuedFrame = -1; // a plain load happens at the end of this frame
    _sceneOps.push_back(std::move(op));
    return result;
}

std::shared_ptr<AsyncOperation> Engine::QueueSceneUnload(Scene* scene)
{
    auto op = std::make_unique<PendingSceneOp>();
    op->unload = true;
    op->target = scene;
    op->operation = std::make_shared<AsyncOperation>();
    op->queuedFrame = Time::FrameCount();
    auto result = op->operation;
    _sceneOps.push_back(std::move(op));
    return result;
}

void Engine::ProcessSceneOps()
{
    // Operations complete in order; a load held back by its activation switch holds the rest.
    while (!_sceneOps.empty()) {
        auto& op = *_sceneOps.front();
        const bool ready = op.unload || op.operation->ReadyToBuild();
        // An operation waits at least one frame: queued in frame 10, a ready load shows 0.9 in
        // frame 10 and is performed in frame 11 at the earliest.
        if (op.queuedFrame == Time::FrameCount()) {
            if (!op.unload && ready) op.operation->_progress = 0.9f;
            break;
        }
        if (!ready) break;
        if (!op.unload && !op.operation->AllowSceneActivation()) {
            op.operation->_progress = 0.9f;
            break;
        }
        // Taken out of the queue before it runs, because builders, listeners and callbacks may
        // queue more operations and UnloadNow walks _sceneOps. The reference op must not be used
        // after the erase.
        auto owned = std::move(_sceneOps.front());
        _sceneOps.erase(_sceneOps.begin());
        if (owned->unload) {
            // Compares addresses only, so a null target or a scene that is already gone is never
            // dereferenced. The scene in _dontDestroy is not in this list and counts as not loaded
            // here.
            bool known = std::any_of(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == owned->target; });
            if (!known) owned->operation->_error = "scene is not loaded";
            else UnloadNow(owned->target);
            owned->operation->Finish();
        } else {
            PerformLoad(*owned);
        }
    }
}

void Engine::PerformLoad(PendingSceneOp& op)
{
    // Checked before anything is unloaded, so a Single load of an unknown name leaves the current
    // scenes in place. The operation still finishes, with its error set.
    if (!op.builder) {
        op.operation->_error = "Scene '" + op.name + "' couldn't be loaded because it has not been added to the build settings";
        Log::Error(op.operation->_error);
        op.operation->Finish();
        return;
    }
    Scene* previousActive = _activeScene;
    if (op.mode == LoadSceneMode::Single) {
        while (!_scenes.empty()) UnloadNow(_scenes.back().get());
        // The old active scene has been destroyed by now, so listeners get null instead of a
        // dangling pointer.
        previousActive = nullptr;
    }
    auto scene = std::make_unique<Scene>(op.name, op.buildIndex, _nextSceneHandle++);
    Scene* raw = scene.get();
    // Listed before the build, so lookups by name or index already find the scene while its
    // builder runs. The raw pointer stays valid when the vector grows, since only the owning
    // pointers move.
    _scenes.push_back(std::move(scene));
    // Saved and restored because a builder may itself trigger a load, which would otherwise leave
    // _buildingScene pointing at the inner scene.
    Scene* outerBuilding = _buildingScene;
    _buildingScene = raw;
    BeginActivationBatch();
    try {
        op.builder(*raw);
    } catch (const SceneBuildFailure& e) {
        op.operation->_error = std::string("Scene '") + op.name + "' failed to build: " + e.what();
        Log::Warning(op.operation->_error);
    } catch (const std::exception& e) {
        op.operation->_error = std::string("Scene '") + op.name + "' failed to build: " + e.what();
        Log::Error(op.operation->_error);
    }
    _buildingScene = outerBuilding;
    // Reached after a caught build failure too: whatever was built stays as a loaded scene, and
    // only the operation's error tells the difference.
    raw->_loaded = true;
    // An additive load takes over as active scene only when there is none.
    if (op.mode == LoadSceneMode::Single || !_activeScene) {
        _activeScene = raw;
        // Iterates over a copy so that a listener may add or remove listeners; one removed during
        // this round is still called.
        auto listeners = _activeSceneChanged;
        for (auto& [id, l] : listeners) l(previousActive, raw);
    }
    EndActivationBatch();
    auto listeners = _sceneLoaded;
    for (auto& [id, l] : listeners) l(raw, op.mode);
    op.operation->Finish();
}

void Engine::UnloadNow(Scene* scene)
{
    {
        // A listener may remove others (a scene context that goes away): call only those still there.
        auto unloading = _sceneUnloading;
        for (auto& [id, l] : unloading)
            if (_sceneUnloading.count(id)) l(scene);
    }
    auto roots = scene->GetRootSceneObjects();
    // Held as refs and tested again before each step, since destroying one root may take another
    // with it.
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) DestroySceneObjectNow(r.Get());
    scene->_loaded = false;
    // Keeps the scene alive until this method returns, so the unloaded listeners get a valid
    // pointer. They must not keep it.
    std::unique_ptr<Scene> owned;
    if (scene == _dontDestroy.get()) {
        owned = std::move(_dontDestroy);
    } else {
        auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == scene; });
        if (it != _scenes.end()) {
            owned = std::move(*it);
            _scenes.erase(it);
        }
    }
    // Falls back to the oldest remaining scene without calling the active-scene listeners.
    if (_activeScene == scene) _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
    if (!_shuttingDown) {
        auto listeners = _sceneUnloaded;
        for (auto& [id, l] : listeners) l(scene);
    }
    // Pending unloads of this scene have nothing left to do.
    for (auto& op : _sceneOps)
        if (op->unload && op->target == scene) op->target = nullptr;
}

// ---------------------------------------------------------------- static front

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    // A callback added after completion runs immediately, inside this call.
    if (_done) callback(*this);
    else _completed.push_back(std::move(callback));
}

void AsyncOperation::Finish()
{
    _progress = 1.0f;
    _done = true;
    // Moved out first, so a callback may call OnCompleted without changing the list being walked;
    // _done is already set, so the new one runs at once.
    auto callbacks = std::move(_completed);
    _completed.clear();
    for (auto& c : callbacks) c(*this);
}

static Engine& E() { return Engine::Current(); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    // An unknown name goes on with a null builder, and PerformLoad reports it.
    auto* builder = E().GetRegistry().FindScene(name);
    E().QueueSceneLoad(name, builder ? *builder : nullptr, E().GetRegistry().SceneBuildIndex(name), mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    const std::string* name = E().GetRegistry().SceneNameAt(buildIndex);
    if (!name) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    LoadScene(*name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    auto* builder = E().GetRegistry().FindScene(name);
    return E().QueueSceneLoad(name, builder ? *builder : nullptr, E().GetRegistry().SceneBuildIndex(name), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    const std::string* name = E().GetRegistry().SceneNameAt(buildIndex);
    // An unknown index such as 7 becomes the name "#7", so the caller still gets an operation,
    // which carries the error once the queue reaches it.
    return LoadSceneAsync(name ? *name : "#" + std::to_string(buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneFromBuilder(const std::string& name,
                                                                   Registry::SceneBuilder builder, LoadSceneMode mode)
{
    // Always queued, even outside a frame, and given build index -1.
    return E().QueueSceneLoad(name, std::move(builder), -1, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name)
{
    // An unknown name yields null, which ends as an operation with an error. Of several scenes
    // with the same name, the one loaded first is unloaded.
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene)
{
    return E().QueueSceneUnload(scene);
}

Scene* SceneManager::GetActiveScene() { return E()._activeScene; }

bool SceneManager::SetActiveScene(Scene* scene)
{
    // A scene whose builder is still running is refused, as PerformLoad sets _loaded only
    // afterwards.
    if (!scene || !scene->IsLoaded() || scene == E()._dontDestroy.get()) return false;
    Scene* previous = E()._activeScene;
    E()._activeScene = scene;
    // Setting the scene that is already active succeeds without calling listeners.
    if (previous != scene) {
        auto listeners = E()._activeSceneChanged;
        for (auto& [id, l] : listeners) l(previous, scene);
    }
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name)
{
    for (auto& s : E()._scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex)
{
    for (auto& s : E()._scenes)
        if (s->BuildIndex() == buildIndex) return s.get();
    return nullptr;
}

int SceneManager::SceneCount() { return int(E()._scenes.size()); }

Scene* SceneManager::GetSceneAt(int index)
{
    auto& scenes = E()._scenes;
    // Positions follow load order and shift on unload: with three scenes, removing index 1 moves
    // index 2 to 1.
    return index >= 0 && index < int(scenes.size()) ? scenes[size_t(index)].get() : nullptr;
}

Scene* SceneManager::DontDestroyOnLoadScene() { return E().DontDestroyScene(); }

bool SceneManager::MoveSceneObjectToScene(SceneObject* object, Scene* scene)
{
    if (!object || !scene) {
        Log::Error("SceneManager: MoveSceneObjectToScene needs an object and a scene");
        return false;
    }
    if (object->GetTransform()->Parent()) {
        Log::Error("SceneManager: only a root object can move to another scene: " + object->Name());
        return false;
    }
    object->ChangeScene(scene);
    return true;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> listener)
{
    // All four listener kinds draw ids from this one counter, so an id belongs to a single kind.
    int id = E()._sceneListenerId++;
    E()._sceneLoaded[id] = std::move(listener);
    return id;
}

int SceneManager::AddSceneUnloadedListener(std::function<void(Scene*)> listener)
{
    int id = E()._sceneListenerId++;
    E()._sceneUnloaded[id] = std::move(listener);
    return id;
}

int SceneManager::AddSceneUnloadingListener(std::function<void(Scene*)> listener)
{
    int id = E()._sceneListenerId++;
    E()._sceneUnloading[id] = std::move(listener);
    return id;
}

int SceneManager::AddActiveSceneChangedListener(std::function<void(Scene*, Scene*)> listener)
{
    int id = E()._sceneListenerId++;
    E()._activeSceneChanged[id] = std::move(listener);
    return id;
}

void SceneManager::RemoveListener(int id)
{
    // The id does not say its kind, so each map is tried; at most one holds it, and an unknown id
    // changes nothing.
    E()._sceneLoaded.erase(id);
    E()._sceneUnloaded.erase(id);
    E()._sceneUnloading.erase(id);
    E()._activeSceneChanged.erase(id);
}

} // namespace engine
