/*
 * Declares the scene loader that the container builds from the themes service and the transition,
 * and offers under three contracts. Initialize is expected before the first load: it creates the
 * cancellation source and adds the theme's scenes to the id map. The public loads are coroutines
 * made from the private steps below, and they share the current id, the transition setting and the
 * life anchor.
 */
#pragma once
#include "shell/scenes/IThemesService.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/scenes/ITransition.h"
#include "shell/scenes/SceneReference.h"

#include "engine/async/CancellationToken.h"
#include "engine/core/Object.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {

// Names the app's scenes by id, covers each change with the transition, passes through the
// light transition scene so the old scene's memory goes before the new one is read, and
// uncovers again.
class SceneLoader : public ISceneLoader, public engine::di::IInitializable, public engine::IDisposable {
public:
    using Dependencies = engine::di::Deps<IThemesService, ITransition>;
    using Interfaces = engine::di::Contracts<ISceneLoader, engine::di::IInitializable, engine::IDisposable>;

    // The three references cover scenes that do not depend on the theme; those with an empty name
    // are left out.
    SceneLoader(std::shared_ptr<IThemesService> themesService, std::shared_ptr<ITransition> sceneTransitionView,
                SceneReference forParentsScene, SceneReference categoryScene, SceneReference debugEmptyScene);
    ~SceneLoader() override;

    void Initialize() override;
    // Cancels the running loads and may be called repeatedly.
    void Dispose() override;

    engine::EventAccessor<> OnLoadingStarted() override { return engine::EventAccessor<>(_onLoadingStarted); }
    engine::EventAccessor<> OnLoadingFinished() override { return engine::EventAccessor<>(_onLoadingFinished); }
    engine::EventAccessor<SceneId> OnPreloadFinished() override
    {
        return engine::EventAccessor<SceneId>(_onPreloadFinished);
    }
    SceneId CurrentSceneId() const override { return _currentSceneId; }
    SceneId PreviousSceneId() const override { return _previousSceneId; }
    // Read when a change reaches that step, after the cover is shown, so a switch made during
    // covering still counts.
    void SetUseTransitionScene(bool useTransitionScene) override { _isUseTransitionScene = useTransitionScene; }

    // Starts the load and returns without waiting. An id without a scene throws at once, while
    // later failures do not reach the caller.
    void LoadWithTransition(SceneId sceneId) override;
    engine::Task<> LoadWithTransitionAsync(SceneId sceneId) override;
    engine::Task<> LoadWithTransitionAsync(std::string sceneName) override;
    // The returned handle may be a failed one, with the cover still up, so callers must check its
    // status.
    engine::Task<SceneHandle> LoadFetchablesSceneAsync(std::string sceneKey) override;
    engine::Task<SceneHandle> ReloadFetchablesSceneAsync(std::string sceneKey, SceneHandle currentHandle,
                                                         bool useTransitionScene) override;
    engine::Task<> UnloadFetchablesSceneAsync(SceneHandle currentHandle, bool useTransitionScene) override;
    engine::Task<bool> LoadPreviousSceneAsync() override;

    // The scene name of an id; throws std::out_of_range for an id without one.
    std::string SceneName(SceneId sceneId) const;

private:
    using Life = std::shared_ptr<engine::detail::Anchor>;

    // Takes the name by value because the coroutine needs it after the caller's string may be
    // gone. Shared by the loads by id and by name.
    engine::Task<> LoadSceneThroughMediator(std::string sceneName);
    // Cover, one frame, preload event: the opening every covered change shares.
    engine::Task<> Cover(engine::CancellationToken token, SceneId preloadId, Life life);
    engine::Task<> PassThroughTransitionScene(engine::CancellationToken token, Life life);
    // Unloads the scene if it is still loaded, otherwise just releases the handle.
    engine::Task<> UnloadHandle(SceneHandle handle, engine::CancellationToken token, Life life);
    engine::Task<SceneHandle> LoadKeyAndUncover(std::string sceneKey, engine::CancellationToken token, Life life);
    void ReleaseUnusedAssets();
    // The running source's token, or one that never cancels while there is no source.
    engine::CancellationToken Token() const;

    engine::Event<> _onLoadingStarted;
    engine::Event<> _onLoadingFinished;
    engine::Event<SceneId> _onPreloadFinished;
    // None while a scene loaded by name or key is current, and before the first load.
    SceneId _currentSceneId = SceneId::None;
    SceneId _previousSceneId = SceneId::None;
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<ITransition> _sceneTransitionView;
    // Holds only ids with a non-empty scene name; None never gets an entry.
    std::map<SceneId, std::string> _scenes;
    // Empty before Initialize and after Dispose.
    std::optional<engine::CancellationTokenSource> _cancellationTokenSource;
    bool _isUseTransitionScene = true;
    // Read by loads that resume after the loader is gone.
    Life _life = std::make_shared<engine::detail::Anchor>();
};

} // namespace Velmora
