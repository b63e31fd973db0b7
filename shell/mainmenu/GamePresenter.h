/*
 * Declares the presenter of a single tile, built from injected services plus a view and a game.
 * Show loads and displays, Dispose stops; between them the loader's events arrive through the
 * public handlers, which filter by game id. Icon, category icon and progress live in reactive
 * properties shared with the info object given to the view, so setting them is how the tile gets
 * new values. Two flags guard against repeated work, one for disposal and one for the game's
 * completion.
 */
#pragma once
#include "shell/mainmenu/MenuContracts.h"
#include "shell/mainmenu/ViewRef.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"

namespace engine {
class Texture;
}

namespace Velmora {
class CategoryesGame;
class GamesBarDatabase;
class IGameLoader;
class IGamesIconsDataBase;
class IGamesService;
class ILocalGameCacheService;
class IThemesService;
class ITexture2DHandle;
class IUserProfilesService;
class SaveUserData;
namespace Analytics {
class IEventsCustom;
}
} // namespace Velmora

namespace Velmora::Navigation::MainMenu {

// One visible tile: loads its icon, starts its game on a tap and follows that game's load.
class GamePresenter final : public IGamePresenter, public std::enable_shared_from_this<GamePresenter> {
public:
    using Dependencies = engine::di::Deps<IGamesIconsDataBase, IGameLoader, IGamesService, IUserProfilesService,
                                          SaveUserData, CategoryesGame, Analytics::IEventsCustom, GamesBarDatabase,
                                          IThemesService, engine::di::Optional<ILocalGameCacheService>>;

    // The services come in the order of Dependencies, then the view and the game. The loader is
    // used at once and the games service on disposal, both without a null check; the category,
    // themes and local cache services are tested before use and may be null.
    GamePresenter(std::shared_ptr<IGamesIconsDataBase> icons, std::shared_ptr<IGameLoader> gameLoader,
                  std::shared_ptr<IGamesService> gamesService, std::shared_ptr<IUserProfilesService> profiles,
                  std::shared_ptr<SaveUserData> saveUserData, std::shared_ptr<CategoryesGame> categoryesGame,
                  std::shared_ptr<Analytics::IEventsCustom> analytcsCustom, std::shared_ptr<GamesBarDatabase> bars,
                  std::shared_ptr<IThemesService> themes, std::shared_ptr<ILocalGameCacheService> localGameCache,
                  IGameView* view, GameData gameData);
    ~GamePresenter() override;

    // Get() is tested for null before each use, as the view may be absent.
    ViewRef<IGameView> View;
    GameData GameData_;

    void Show() override;
    void Dispose() override;

    ReadOnly<std::shared_ptr<engine::Texture>> Icon() const { return _icon; }
    ReadOnly<float> IsLoadingProgress() const { return _isLoadingProgress; }
    // False until an icon load succeeds, and again once Dispose has released the handle.
    bool HoldsIcon() const { return _iconTextureHandle != nullptr; }

    void OnStartDownload(std::string id);
    void ProgressLoading(std::string id, float value);
    void OnDownloadFailed(std::string id);
    void OnComplete(std::string id);

private:
    engine::Task<> ShowAsync();
    engine::Task<> ClickAsync(std::string gameId);
    void OnViewOnClick(std::shared_ptr<GameInfo> info);

    std::shared_ptr<engine::reactive::ReactiveProperty<std::shared_ptr<engine::Texture>>> _icon;
    std::shared_ptr<engine::reactive::ReactiveProperty<std::shared_ptr<engine::Sprite>>> _categoryIcon;
    std::shared_ptr<engine::reactive::ReactiveProperty<float>> _isLoadingProgress;
    std::shared_ptr<IGamesIconsDataBase> _gamesIconsDataBase;
    // ShowAsync passes its token to the icon load and checks it afterwards; Dispose cancels it.
    engine::CancellationTokenSource _loadIconCts;
    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<IGamesService> _gamesService;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<CategoryesGame> _categoryesGame;
    std::shared_ptr<Analytics::IEventsCustom> _analytcsCustom;
    std::shared_ptr<GamesBarDatabase> _gamesBarDatabase;
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<ILocalGameCacheService> _localGameCache;
    // Owned by the presenter from the moment ShowAsync stores it until Dispose.
    std::shared_ptr<ITexture2DHandle> _iconTextureHandle;
    bool _disposed = false;
    // Turns false at the first completion of this tile's game and is not set back, so one
    // presenter records at most one start.
    bool _listensForComplete = true;
    // Kept alive while its tasks run, and read by them to see a dispose.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Velmora::Navigation::MainMenu
