/*
 * Drives one menu tile from construction to disposal. The constructor subscribes to the view's
 * click and to four loader events; showing hides the view, awaits the icon and then hands the view
 * an info object whose icon and progress properties the presenter goes on updating. A tap goes to
 * the games service, while the loader's events come back with a game id, and the handlers drop ids
 * other than the tile's own. Disposal cancels pending work and undoes the subscriptions.
 */
#include "shell/gameitem/NewGameLabels.h"
#include "shell/mainmenu/GamePresenter.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/games/IGameLoader.h"
#include "shell/games/IGamesIconsDataBase.h"
#include "shell/games/IGamesService.h"
#include "shell/games/ILocalGameCacheService.h"
#include "shell/scenes/IThemesService.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/login/CheckSessions.h"

#include "apptoolkit/sound/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace Velmora::Navigation::MainMenu {

GamePresenter::GamePresenter(std::shared_ptr<IGamesIconsDataBase> icons, std::shared_ptr<IGameLoader> gameLoader,
                             std::shared_ptr<IGamesService> gamesService, std::shared_ptr<IUserProfilesService> profiles,
                             std::shared_ptr<SaveUserData> saveUserData, std::shared_ptr<CategoryesGame> categoryesGame,
                             std::shared_ptr<Analytics::IEventsCustom> analytcsCustom,
                             std::shared_ptr<GamesBarDatabase> bars, std::shared_ptr<IThemesService> themes,
                             std::shared_ptr<ILocalGameCacheService> localGameCache, IGameView* view, GameData gameData)
    : View(view), GameData_(std::move(gameData)),
      _icon(std::make_shared<engine::reactive::ReactiveProperty<std::shared_ptr<engine::Texture>>>()),
      _categoryIcon(std::make_shared<engine::reactive::ReactiveProperty<std::shared_ptr<engine::Sprite>>>()),
      _isLoadingProgress(std::make_shared<engine::reactive::ReactiveProperty<float>>(0.0f)),
      _gamesIconsDataBase(std::move(icons)), _gameLoader(std::move(gameLoader)), _gamesService(std::move(gamesService)),
      _userProfilesService(std::move(profiles)), _saveUserData(std::move(saveUserData)),
      _categoryesGame(std::move(categoryesGame)), _analytcsCustom(std::move(analytcsCustom)),
      _gamesBarDatabase(std::move(bars)), _themesService(std::move(themes)), _localGameCache(std::move(localGameCache))
{
    // The handlers are registered with a raw this, which does not keep the presenter alive. Each
    // Add here needs its Remove in Dispose, or the event could call into a destroyed object.
    if (auto* v = View.Get()) v->OnClick().Add(this, &GamePresenter::OnViewOnClick);
    _gameLoader->OnFailed().Add(this, &GamePresenter::OnDownloadFailed);
    _gameLoader->OnStartDownload().Add(this, &GamePresenter::OnStartDownload);
    _gameLoader->OnDownloadProgress().Add(this, &GamePresenter::ProgressLoading);
    _gameLoader->OnComplete().Add(this, &GamePresenter::OnComplete);
}

GamePresenter::~GamePresenter() { Dispose(); }

void GamePresenter::Show() { ShowAsync().Forget(); }

// The coroutine holds a strong reference to the presenter, so Show needs an object already owned
// by a shared_ptr. While the icon loads, dropping the outside references does not run the
// destructor; an explicit Dispose is what asks the load to stop.
engine::Task<> GamePresenter::ShowAsync()
{
    // The presenter may be disposed (and released) while the icon loads.
    auto keep = shared_from_this();
    auto alive = _alive;
    auto token = _loadIconCts.Token();
    auto newValue = std::make_shared<engine::reactive::ReactiveProperty<bool>>(GameData_.isNew);
    auto passedValue = std::make_shared<engine::reactive::ReactiveProperty<bool>>(GameData_.passed);
    auto info = std::make_shared<GameInfoEx>(GameData_, _icon, _categoryIcon, _isLoadingProgress, newValue, passedValue);
    if (auto* v = View.Get()) v->Hide();
    std::shared_ptr<ITexture2DHandle> handle;
    try {
        // A failed load is logged and leaves the handle null, and the tile is still shown, without
        // an icon. An exception after cancellation is expected and stays silent; the check below
        // then ends the coroutine.
        handle = co_await _gamesIconsDataBase->Load(GameData_, token);
    } catch (const std::exception& e) {
        if (!token.IsCancellationRequested()) engine::Log::Warning(std::string("[GamePresenter] icon: ") + e.what());
    }
    if (!*alive || token.IsCancellationRequested()) {
        // Disposed first: the icon that came anyway is not kept.
        if (handle) handle->Dispose();
        co_return;
    }
    // From here on Dispose releases the handle. The texture is set before Show, so the view finds
    // it in the info at once; the category icon follows through the property that the info shares.
    _iconTextureHandle = handle;
    if (handle) _icon->SetValue(handle->Texture2D());
    if (auto* v = View.Get()) v->Show(info);
    if (_categoryesGame) _categoryIcon->SetValue(_categoryesGame->GetCategoryTexture(GameData_.gameId));
}

// The info passed in is ignored: the tile opens the game it was built with. Hiding the notice
// first clears what an earlier failed download left on screen.
void GamePresenter::OnViewOnClick(std::shared_ptr<GameInfo>)
{
    if (auto* v = View.Get()) v->ShowOfflineNotice(false);
    ClickAsync(GameData_.gameId).Forget();
}

// The id is taken by value so that the coroutine has its own copy while suspended. Unlike
// ShowAsync, nothing here holds the presenter, so no member may be read after the await. The click
// sounds just when Select gives true.
engine::Task<> GamePresenter::ClickAsync(std::string gameId)
{
    const bool opened = co_await _gamesService->Select(gameId);
    if (opened) KernUtils::SoundManager::Audio::AudioManager::Click();
}

// Starts the loading display for this tile's game alone; the id of another game is passed over, so
// one download does not start the ring on other tiles.
void GamePresenter::OnStartDownload(std::string id)
{
    if (id != GameData_.gameId) return;
    if (auto* v = View.Get()) {
        v->ShowOfflineNotice(false);
        v->ShowLoadingUI();
    }
}

void GamePresenter::ProgressLoading(std::string id, float value)
{
    if (id != GameData_.gameId) return;
    _isLoadingProgress->SetValue(value);
}

void GamePresenter::OnDownloadFailed(std::string id)
{
    if (id != GameData_.gameId) return;
    engine::Log::Info("[GamePresenter] !!!!! OnDownloadFailed " + id);
    if (auto* v = View.Get()) {
        v->HideLoadingUI();
        // The ring stops either way; a server out of reach is also said in words.
        if (_localGameCache && _localGameCache->LastFailureUnreachable(id)) v->ShowOfflineNotice(true);
    }
}

// With game "a" on this tile, a report for "b" returns early and keeps the flag true; the first
// "a" clears it and does the work, and a second "a" returns at the same test. The flag drops
// before the calls below, so a repeat that arrives during them is ignored too.
void GamePresenter::OnComplete(std::string id)
{
    // Reports about other games leave this tile listening: such a load may have ended without
    // opening anything, and this tile's own game may be opened after it.
    if (!_listensForComplete || id != GameData_.gameId) return;
    // The loader may report a game twice; only the first one counts.
    _listensForComplete = false;
    _gameLoader->OnComplete().Remove(this, &GamePresenter::OnComplete);
    _analytcsCustom->LogEvent("start_game", "mainmenu", _gamesBarDatabase->GetCategoryName(GameData_.categotyID),
                              _gamesBarDatabase->GetSubCategoryName(GameData_.categotyID), GameData_.gameId);
    if (auto* v = View.Get()) v->HideLoadingUI();
    _saveUserData->SetCurrentRoomId(GameData_.categotyID);
    const std::string uuid = CurrentProfileUuid(_userProfilesService);
    _saveUserData->SaveNewLable(uuid, GameData_.idNewLableKey, false);
    // The label is stored as false under up to two keys: the tile's own above, and one built from
    // this data's roomId when both the themes service and the data exist.
    auto room = _themesService ? _themesService->NewGamesEndlessData() : nullptr;
    if (room) _saveUserData->SaveNewLable(uuid, GameData::CreateNewLableKey(room->roomId, GameData_.gameId), false);
    if (auto* sessions = CheckSessions::Instance()) sessions->StartGame(GameData_);
}

// The owner may call this before the destructor does; the flag makes the second call return at
// once. The alive flag drops before the token is cancelled, so a ShowAsync resumed by that cancel
// already sees it.
void GamePresenter::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    *_alive = false;
    // Only a load of this tile's own game stops with it: scrolling other tiles away must not
    // cancel the game the child tapped.
    if (_gamesService->IsLoadingGame(GameData_.gameId)) _gameLoader->CancelLoading();
    if (!_loadIconCts.IsCancellationRequested()) _loadIconCts.Cancel();
    _gameLoader->OnFailed().Remove(this, &GamePresenter::OnDownloadFailed);
    _gameLoader->OnStartDownload().Remove(this, &GamePresenter::OnStartDownload);
    _gameLoader->OnDownloadProgress().Remove(this, &GamePresenter::ProgressLoading);
    _gameLoader->OnComplete().Remove(this, &GamePresenter::OnComplete);
    // Covers a handle that ShowAsync has stored; one still on its way is disposed by ShowAsync
    // itself.
    if (_iconTextureHandle) {
        _iconTextureHandle->Dispose();
        _iconTextureHandle = nullptr;
    }
    if (auto* v = View.Get()) v->OnClick().Remove(this, &GamePresenter::OnViewOnClick);
}

} // namespace Velmora::Navigation::MainMenu
