/*
 * Switches the render scale when a scene preload ends, and only after something asked for it. A
 * game scene starting to load or a press of the back button subscribes to the scene loader's
 * preload event. The callback drops that subscription, reads which game is loading at that moment
 * and passes the matching scale to the performance service. Initialize must run before any of this
 * happens, since the constructor only fills the scale table.
 */
#include "shell/games/GamesResolutionService.h"

#include "shell/services/performance/GraphicsFormats.h"

#include "protocol/GameEventManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Velmora::Performance {

GamesResolutionService::GamesResolutionService(std::shared_ptr<IGameLoader> gameLoader,
                                               std::shared_ptr<ISceneLoader> sceneLoader,
                                               std::shared_ptr<IPerformanceService> performanceService,
                                               std::shared_ptr<IGamesResolutionsConfig> config)
    : _gameLoader(std::move(gameLoader)), _sceneLoader(std::move(sceneLoader)),
      _performanceService(std::move(performanceService))
{
    // Without a config the table stays empty and the default scale stays 1.0. Where a game id
    // occurs twice, the later row wins.
    if (!config) return;
    for (auto& row : config->GameResolutions()) _resolutionScaleData[row.GameID] = row;
    _defaultScale = config->DefaultScale();
}

GamesResolutionService::~GamesResolutionService() { Dispose(); }

void GamesResolutionService::Initialize()
{
    if (_gameLoader) _gameLoader->OnGameSceneStartLoading().Add(this, &GamesResolutionService::OnGameSceneStartLoading);
    GameEventManager::OnButtonBackClick().Add(this, &GamesResolutionService::OnButtonBackClick);
}

// The destructor calls this again after an explicit Dispose; the counter is 0 by then, so the loop
// is skipped.
void GamesResolutionService::Dispose()
{
    if (_gameLoader) _gameLoader->OnGameSceneStartLoading().Remove(this, &GamesResolutionService::OnGameSceneStartLoading);
    GameEventManager::OnButtonBackClick().Remove(this, &GamesResolutionService::OnButtonBackClick);
    // Every pending preload subscription goes too.
    for (; _preloadSubscriptions > 0; --_preloadSubscriptions)
        _sceneLoader->OnPreloadFinished().Remove(this, &GamesResolutionService::OnPreloadFinished);
}

// The counter mirrors the subscriptions still held, so Dispose knows how many to remove. It rises
// only when a scene loader exists, which is why the loop there can use the pointer unchecked.
void GamesResolutionService::AwaitPreload()
{
    if (!_sceneLoader) return;
    _sceneLoader->OnPreloadFinished().Add(this, &GamesResolutionService::OnPreloadFinished);
    ++_preloadSubscriptions;
}

void GamesResolutionService::OnGameSceneStartLoading(std::string) { AwaitPreload(); }

void GamesResolutionService::OnButtonBackClick() { AwaitPreload(); }

void GamesResolutionService::OnPreloadFinished(SceneId)
{
    _sceneLoader->OnPreloadFinished().Remove(this, &GamesResolutionService::OnPreloadFinished);
    if (_preloadSubscriptions > 0) --_preloadSubscriptions;
    // The id is read now, not when the event arrived. With no game loading, as after going back to
    // the menu, it is empty and the default scale applies.
    ApplyScale(_gameLoader ? _gameLoader->LoadingGameId() : std::nullopt);
}

void GamesResolutionService::ApplyScale(const std::optional<std::string>& gameId)
{
    if (!IsDownscaleRequired()) return;
    engine::Log::Info("ASTC is not supported on this device.");
    // With a default of 0.8 and a row of 0.6 for the loading game, 0.6 is set; a game without a
    // row gets 0.8.
    float scale = _defaultScale;
    if (gameId && !gameId->empty())
        if (auto it = _resolutionScaleData.find(*gameId); it != _resolutionScaleData.end()) scale = it->second.ResolutionScale;
    if (_performanceService) _performanceService->SetResolutionScale(scale);
}

bool GamesResolutionService::IsDownscaleRequired() const
{
    if (engine::Application::Platform() != engine::RuntimePlatform::IPhonePlayer) return false;
    // One supported block size is enough to keep the current scale, so the probe stops at the
    // first hit.
    for (int block : AstcBlockSizes)
        if (GraphicsFormats::IsAstcSupported(block)) {
            engine::Log::Info("ASTC " + std::to_string(block) + "x" + std::to_string(block) +
                              " is supported on this device.");
            return false;
        }
    return true;
}

} // namespace Velmora::Performance
