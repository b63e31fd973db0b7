#pragma once
#include "shell/scenes/SceneId.h"

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/SceneInstance.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <string>

namespace Velmora {

// The asset-delivery handle of a mini-game scene loaded by key.
using SceneHandle = engine::AsyncOperationHandle<engine::SceneInstance>;

// Every change between the app's scenes and every load and unload of a mini-game scene,
// covered by the full-screen transition. All members are used on the frame thread.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    // At the start of a load by id, by name, by key and of a reload (not of an unload).
    virtual engine::EventAccessor<> OnLoadingStarted() = 0;
    // At the end of a load or reload that succeeded.
    virtual engine::EventAccessor<> OnLoadingFinished() = 0;
    // When the cover is fully shown and one frame has passed, before anything is unloaded or
    // loaded: CurrentSceneId for loads by id and name, None for loads, reloads and unloads by key.
    virtual engine::EventAccessor<SceneId> OnPreloadFinished() = 0;
    virtual SceneId CurrentSceneId() const = 0;
    // The last app scene whose load by id was started (fire and forget) or finished (awaited).
    virtual SceneId PreviousSceneId() const = 0;
    virtual void SetUseTransitionScene(bool useTransitionScene) = 0;
    // Fire and forget; an id without a scene fails here, before anything changes.
    virtual void LoadWithTransition(SceneId sceneId) = 0;
    virtual engine::Task<> LoadWithTransitionAsync(SceneId sceneId) = 0;
    virtual engine::Task<> LoadWithTransitionAsync(std::string sceneName) = 0;
    virtual engine::Task<SceneHandle> LoadFetchablesSceneAsync(std::string sceneKey) = 0;
    virtual engine::Task<SceneHandle> ReloadFetchablesSceneAsync(std::string sceneKey, SceneHandle currentHandle,
                                                                 bool useTransitionScene) = 0;
    // Leaves the cover shown for the load that follows.
    virtual engine::Task<> UnloadFetchablesSceneAsync(SceneHandle currentHandle, bool useTransitionScene) = 0;
    // False at once when there is no previous app scene.
    virtual engine::Task<bool> LoadPreviousSceneAsync() = 0;
};

} // namespace Velmora
