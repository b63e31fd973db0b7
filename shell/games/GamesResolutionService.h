#pragma once
#include "shell/games/IGameLoader.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/games/IGamesResolutionService.h"
#include "shell/services/performance/IGamesResolutionsConfig.h"
#include "shell/services/performance/IPerformanceService.h"

#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <map>
#include <optional>
#include <memory>
#include <string>

namespace Velmora::Performance {

// On iOS devices whose graphics chip samples no ASTC format, renders each game at its own scale
// and the rest of the app at the default one, switched at the end of each covered preload.
class GamesResolutionService : public IGamesResolutionService,
                               public engine::di::IInitializable,
                               public engine::IDisposable {
public:
    // The game loader comes with the game sessions; until it is bound, only the back press
    // switches the scale.
    using Dependencies = engine::di::Deps<engine::di::Optional<IGameLoader>, ISceneLoader, IPerformanceService>;
    using Interfaces = engine::di::Contracts<IGamesResolutionService, engine::di::IInitializable, engine::IDisposable>;

    static constexpr int AstcBlockSizes[] = {4, 5, 6, 8, 10, 12};

    GamesResolutionService(std::shared_ptr<IGameLoader> gameLoader, std::shared_ptr<ISceneLoader> sceneLoader,
                           std::shared_ptr<IPerformanceService> performanceService,
                           std::shared_ptr<IGamesResolutionsConfig> config);
    ~GamesResolutionService() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameSceneStartLoading(std::string gameId);
    void OnButtonBackClick();
    void OnPreloadFinished(SceneId sceneId);
    // Listens for the next preload end (once more for each event that asks).
    void AwaitPreload();
    void ApplyScale(const std::optional<std::string>& gameId);
    bool IsDownscaleRequired() const;

    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::shared_ptr<IPerformanceService> _performanceService;
    std::map<std::string, GameResolutionScaleData> _resolutionScaleData;
    float _defaultScale = 1.0f;
    int _preloadSubscriptions = 0;
};

} // namespace Velmora::Performance
