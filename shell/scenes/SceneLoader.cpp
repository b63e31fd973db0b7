/*
 * Runs scene changes as coroutines under a full-screen cover. A change shows the cover, waits a
 * frame, raises the preload event, passes through the transition scene if that is on, starts
 * freeing unused assets, and then loads the target by name or by delivery key. A successful load
 * waits one more frame before uncovering and raising the finished event. Since a coroutine can
 * outlive the loader, each holds a shared life anchor and tests it after a wait, before touching
 * members again.
 */
#include "shell/scenes/SceneLoader.h"

#include "shell/scenes/ThemeScene.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

#include <exception>
#include <stdexcept>

namespace Velmora {

namespace {

// Ends a resumed coroutine with a cancellation when the loader has been destroyed meanwhile. It
// takes the anchor rather than reading the member, because `this` may already be dangling.
void Check(const std::shared_ptr<engine::detail::Anchor>& life)
{
    if (!life->alive) throw engine::OperationCanceledException();
}

std::string Describe(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        // An exception's text can only be reached by throwing it again; things not derived from
        // std::exception get a fixed text.
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The engine's scene load as a task that fails with the engine's reason.
engine::Task<> LoadSceneByName(const std::string& sceneName, engine::CancellationToken token)
{
    engine::TaskCompletionSource<> done;
    auto task = done.GetTask();
    auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    // The callback owns its own copy of the completion source, as the local one is gone once this
    // function returns.
    load->OnCompleted([done](engine::AsyncOperation& operation) mutable {
        if (operation.Error().empty()) done.TrySetResult();
        else done.TrySetException(std::make_exception_ptr(std::runtime_error(operation.Error())));
    });
    // Cancelling the token ends the wait; nothing here stops the engine's own load.
    return engine::Tasks::AttachExternalCancellation(task, token);
}

// Waits for a delivery handle to finish, whether it succeeded or not. Unlike the load by name it
// does not throw the operation's error, so callers must look at the handle's status afterwards.
template <class T>
engine::Task<> WhenDone(const engine::AsyncOperationHandle<T>& handle, engine::CancellationToken token)
{
    // A handle without state would never report completion, and a finished one needs no wait.
    if (!handle.GetState() || handle.IsDone()) return engine::CompletedTask();
    engine::TaskCompletionSource<> done;
    auto task = done.GetTask();
    handle.Completed([done](engine::AsyncOperationHandle<T>) mutable { done.TrySetResult(); });
    return engine::Tasks::AttachExternalCancellation(task, token);
}

} // namespace

SceneLoader::SceneLoader(std::shared_ptr<IThemesService> themesService, std::shared_ptr<ITransition> sceneTransitionView,
                         SceneReference forParentsScene, SceneReference categoryScene, SceneReference debugEmptyScene)
    : _themesService(std::move(themesService)), _sceneTransitionView(std::move(sceneTransitionView))
{
    auto put = [this](SceneId id, const SceneReference& scene) {
        // An unset reference stays out of the map, so loading its id fails with a clear reason.
        if (auto name = scene.Name(); !name.empty()) _scenes[id] = name;
    };
    // These three ids come from the constructor's references; the theme supplies the others in
    // Initialize.
    put(SceneId::ForParents, forParentsScene);
    put(SceneId::Category, categoryScene);
    put(SceneId::DebugScene, debugEmptyScene);
    _isUseTransitionScene = true;
}

SceneLoader::~SceneLoader()
{
    // Set before cancelling, so that a load resumed by the cancellation already finds the loader
    // dead.
    _life->alive = false;
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

void SceneLoader::Initialize()
{
    _cancellationTokenSource.emplace();
    if (!_themesService) return;
    auto put = [this](SceneId id, const SceneReference& scene) {
        if (auto name = scene.Name(); !name.empty()) _scenes[id] = name;
    };
    // These are the ids the theme names. A reference without a name adds nothing, and SceneName
    // then throws for that id.
    for (SceneId id : {SceneId::Login, SceneId::Menu, SceneId::NewGames, SceneId::LearningPathMap, SceneId::LearningPathRoom})
        if (auto scene = ThemeScene(*_themesService, id)) put(id, *scene);
}

void SceneLoader::Dispose()
{
    if (!_cancellationTokenSource) return;
    // The source is moved out and the member emptied before cancelling, so code run by the
    // cancellation sees a disposed loader. A second Dispose returns at the test above.
    auto source = std::move(*_cancellationTokenSource);
    _cancellationTokenSource.reset();
    source.Cancel();
}

engine::CancellationToken SceneLoader::Token() const
{
    return _cancellationTokenSource ? _cancellationTokenSource->Token() : engine::CancellationToken::None();
}

std::string SceneLoader::SceneName(SceneId sceneId) const
{
    auto it = _scenes.find(sceneId);
    if (it == _scenes.end())
        throw std::out_of_range(std::string("[SceneLoader] No scene is set for the id ") + ToString(sceneId));
    return it->second;
}

void SceneLoader::LoadWithTransition(SceneId sceneId)
{
    // The lookup comes first: a missing id fails before any state changes.
    std::string name = SceneName(sceneId);
    // Set before the load begins, because the load passes this id on to the preload event.
    _currentSceneId = sceneId;
    LoadSceneThroughMediator(std::move(name)).Forget();
    _previousSceneId = _currentSceneId;
}

engine::Task<> SceneLoader::LoadWithTransitionAsync(SceneId sceneId)
{
    std::string name = SceneName(sceneId);
    // The copy lives in the coroutine's frame and so stays readable after the loader is gone.
    auto life = _life;
    _currentSceneId = sceneId;
    co_await LoadSceneThroughMediator(std::move(name));
    Check(life);
    _previousSceneId = _currentSceneId;
}

engine::Task<> SceneLoader::LoadWithTransitionAsync(std::string sceneName)
{
    auto life = _life;
    // A scene asked for by name has no id, so the preload event carries None for it.
    _currentSceneId = SceneId::None;
    co_await LoadSceneThroughMediator(std::move(sceneName));
    Check(life);
    _previousSceneId = _currentSceneId;
}

engine::Task<bool> SceneLoader::LoadPreviousSceneAsync()
{
    // None means there is no id to go to, as after a finished load by name; nothing is loaded and
    // no event is raised.
    if (_previousSceneId == SceneId::None) co_return false;
    co_await LoadWithTransitionAsync(_previousSceneId);
    co_return true;
}

engine::Task<> SceneLoader::Cover(engine::CancellationToken token, SceneId preloadId, Life life)
{
    // A local owner keeps the view alive across the wait, even if the loader drops its own.
    auto transition = _sceneTransitionView;
    // A negative duration asks for the view's default.
    co_await transition->Show(token, -1);
    Check(life);
    // One frame passes with the cover fully shown before listeners start work that may hold up the
    // frame.
    co_await engine::Tasks::NextFrame(token);
    Check(life);
    _onPreloadFinished.Raise(preloadId);
}

engine::Task<> SceneLoader::PassThroughTransitionScene(engine::CancellationToken token, Life life)
{
    std::string name = _themesService ? _themesService->TransitionScene().Name() : std::string();
    // The transition scene is optional: without a name the change goes on directly, with a
    // warning.
    if (name.empty()) {
        engine::Log::Warning("[SceneLoader] No transition scene is set; loading without it");
        co_return;
    }
    // Loading in single mode replaces the old scene, so its objects are gone before the target is
    // read.
    co_await LoadSceneByName(name, token);
    Check(life);
    co_await engine::Tasks::NextFrame(token);
    Check(life);
}

void SceneLoader::ReleaseUnusedAssets()
{
    // Not awaited. There is no collector to run beside it: memory is freed as owners let go.
    engine::Resources::UnloadUnusedAssets();
}

engine::Task<> SceneLoader::LoadSceneThroughMediator(std::string sceneName)
{
    auto life = _life;
    auto transition = _sceneTransitionView;
    _onLoadingStarted.Raise();
    // Taken once, so the whole change follows the same source even if the member is emptied by
    // Dispose midway.
    auto token = Token();
    std::exception_ptr failure;
    try {
        co_await Cover(token, _currentSceneId, life);
        if (_isUseTransitionScene) co_await PassThroughTransitionScene(token, life);
        ReleaseUnusedAssets();
        co_await LoadSceneByName(sceneName, token);
        Check(life);
        co_await engine::Tasks::NextFrame(token);
        Check(life);
    } catch (...) {
        // The exception is kept for later because C++ does not allow co_await inside a catch
        // handler, and uncovering has to be awaited.
        failure = std::current_exception();
    }
    if (failure) {
        // A cancellation means the loader is going away with the app: leave everything be.
        // Any other failure uncovers the screen, or the cover would swallow every touch.
        if (!engine::IsCancellation(failure) && life->alive) {
            engine::Log::Error("[SceneLoader] Loading scene \"" + sceneName + "\" failed: " + Describe(failure));
            co_await transition->Hide(token, -1);
        }
        // The caller gets the original failure, and the finished event is not raised for it.
        std::rethrow_exception(failure);
    }
    co_await transition->Hide(token, -1);
    Check(life);
    _onLoadingFinished.Raise();
}

engine::Task<SceneHandle> SceneLoader::LoadFetchablesSceneAsync(std::string sceneKey)
{
    auto life = _life;
    _currentSceneId = SceneId::None;
    _onLoadingStarted.Raise();
    auto token = Token();
    co_await Cover(token, SceneId::None, life);
    if (_isUseTransitionScene) co_await PassThroughTransitionScene(token, life);
    ReleaseUnusedAssets();
    co_return co_await LoadKeyAndUncover(std::move(sceneKey), token, life);
}

engine::Task<SceneHandle> SceneLoader::ReloadFetchablesSceneAsync(std::string sceneKey, SceneHandle currentHandle,
                                                                  bool useTransitionScene)
{
    auto life = _life;
    _onLoadingStarted.Raise();
    auto token = Token();
    co_await Cover(token, SceneId::None, life);
    // Either flag is enough: passing false does not switch off the loader's own setting.
    if (_isUseTransitionScene || useTransitionScene) co_await PassThroughTransitionScene(token, life);
    // Comes after the transition scene, which may already have replaced the old scene, and before
    // the release, so that what the handle held can be freed too.
    co_await UnloadHandle(std::move(currentHandle), token, life);
    ReleaseUnusedAssets();
    co_return co_await LoadKeyAndUncover(std::move(sceneKey), token, life);
}

// Ends with the cover still shown and raises neither the started nor the finished event; only the
// preload event marks its progress.
engine::Task<> SceneLoader::UnloadFetchablesSceneAsync(SceneHandle currentHandle, bool useTransitionScene)
{
    auto life = _life;
    auto token = Token();
    co_await Cover(token, SceneId::None, life);
    if (_isUseTransitionScene || useTransitionScene) co_await PassThroughTransitionScene(token, life);
    co_await UnloadHandle(std::move(currentHandle), token, life);
}

engine::Task<> SceneLoader::UnloadHandle(SceneHandle handle, engine::CancellationToken token, Life life)
{
    // An invalid handle holds nothing, so a caller without a game scene may pass an empty one.
    if (!handle.IsValid()) co_return;
    if (!handle.Result().IsLoaded()) {
        // The transition scene has replaced it already; what the handle still holds goes now.
        handle.Release();
        co_return;
    }
    auto unload = engine::AssetDelivery::UnloadSceneAsync(handle, true);
    co_await WhenDone(unload, token);
    Check(life);
    // A failed unload is only logged, so a reload still goes on to its new scene. The handle is
    // released here if it is still valid.
    if (unload.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Log::Warning("[SceneLoader] Unloading a game scene failed: " + unload.OperationException());
        if (handle.IsValid()) handle.Release();
    }
}

engine::Task<SceneHandle> SceneLoader::LoadKeyAndUncover(std::string sceneKey, engine::CancellationToken token,
                                                         Life life)
{
    auto transition = _sceneTransitionView;
    SceneHandle handle = engine::AssetDelivery::LoadSceneAsync(sceneKey, engine::LoadSceneMode::Single, true, 100);
    co_await WhenDone(handle, token);
    Check(life);
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        // The cover stays: the caller holds the failed handle and decides what comes next.
        // A warning: the caller holds the failed handle and reports what became of its load.
        engine::Log::Warning("[SceneLoader] Loading scene by key \"" + sceneKey + "\" failed: " +
                             handle.OperationException());
        co_return handle;
    }
    // Gives the new scene a frame under the cover before it is seen.
    co_await engine::Tasks::NextFrame(token);
    Check(life);
    co_await transition->Hide(token, -1);
    Check(life);
    _onLoadingFinished.Raise();
    co_return handle;
}

} // namespace Velmora
