/*
 * Runs a game tile from being filled to its game being started. A fill stores the record, reads
 * its marks from the user data and loads the icon; a tap asks the games service to open the game;
 * the loader's events then drive the panel and ring until the game completes, fails or is
 * cancelled. Fills and enables are coroutines that first wait for injection, so each checks after
 * waiting that the tile still exists. _gameData decides which loader events concern the tile, and
 * _contentGeneration decides whether an arriving icon is still wanted.
 */
#include "shell/gameitem/CornerBadge.h"
#include "shell/gameitem/NewGameLabels.h"
#include "shell/gameitem/UIGameItem.h"

#include "shell/gameitem/ProgressRing.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/accounts/Profile.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/games/IGameLoader.h"
#include "shell/games/IGamesIconsDataBase.h"
#include "shell/games/IGamesService.h"
#include "shell/games/ILocalGameCacheService.h"
#include "shell/scenes/IThemesService.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/settings/AppSettings.h"
#include "shell/login/CheckSessions.h"

#include "apptoolkit/sound/AudioManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/Text.h"

namespace Velmora {

// A service that isn't bound is left null and tested where it is used. SaveUserData differs: fills
// and enables wait until it is set.
void UIGameItem::Inject(engine::di::Container& container)
{
    _appSettings = container.TryResolve<AppSettings>();
    _gameLoader = container.TryResolve<IGameLoader>();
    _gamesService = container.TryResolve<IGamesService>();
    _userProfileService = container.TryResolve<IUserProfilesService>();
    _iconsDataBase = container.TryResolve<IGamesIconsDataBase>();
    _categoryesGame = container.TryResolve<CategoryesGame>();
    _analytcsCustom = container.TryResolve<Analytics::IEventsCustom>();
    _gamesBarDatabase = container.TryResolve<GamesBarDatabase>();
    _themesService = container.TryResolve<IThemesService>();
    _localGameCache = container.TryResolve<ILocalGameCacheService>();
    // Last: the waiting fills and enables resume once the store is here.
    _saveUserData = container.TryResolve<SaveUserData>();
}

void UIGameItem::Start()
{
    if (auto* b = button.Get()) b->OnClick().AddListener(this, &UIGameItem::OnClick);
    if (auto* debug = debugContainer.Get()) debug->SetActive(_appSettings && _appSettings->DevelopmentMode());
}

// Returns at once when the store is already there. The loop also ends when the tile is destroyed,
// so a caller must test its own Ref before it touches a member.
engine::Task<> UIGameItem::WaitForInjection()
{
    if (_saveUserData) co_return;
    engine::Ref<UIGameItem> self(this);
    // Checked once a frame; a plain loop keeps the wait free of captured handles.
    while (self && !self->_saveUserData) co_await engine::Tasks::NextFrame();
}

void UIGameItem::OnEnable() { EnableAsync().Forget(); }

// Refreshes the flags of the record already held, since the game may have been saved while the
// tile was disabled, and then subscribes.
engine::Task<> UIGameItem::EnableAsync()
{
    engine::Ref<UIGameItem> self(this);
    co_await WaitForInjection();
    // Disabled or gone while waiting: the next enable subscribes.
    if (!self || !IsActiveAndEnabled()) co_return;
    if (_gameData) {
        // Passed wins over new: a game found in the saves is not looked up among the new ones.
        if (_saveUserData->CheckSaveGame(_saveUserData->CurrentRoomId(), _gameData->gameId)) {
            _gameData->passed = true;
            _gameData->isNew = false;
            if (auto* mark = passedIcon.Get()) mark->SetActive(true);
            if (auto* mark = newIcon.Get()) mark->SetActive(false);
        } else {
            _gameData->isNew = IsNew(_gameData->gameId);
            _gameData->passed = false;
        }
    }
    SubscribeToLoader();
}

void UIGameItem::OnDisable()
{
    DisposeIcon();
    // Loader reports raised while the tile is disabled don't reach it; the next enable subscribes
    // again.
    UnsubscribeFromLoader();
}

void UIGameItem::OnDestroy()
{
    // Comes before the cancel below, so that a cancel report raised by it can't call back into a
    // tile being destroyed.
    UnsubscribeFromLoader();
    // Only the opening of this tile's own game stops with it; another tile's load goes on.
    if (_gameLoader && _gameData && _gamesService && _gamesService->IsLoadingGame(_gameData->gameId))
        _gameLoader->CancelLoading();
    _tweenUpdateProgress.Kill();
    _isLoadingStarted = false;
    DisposeIcon();
}

void UIGameItem::SubscribeToLoader()
{
    if (!_gameLoader) {
        engine::Log::Error("[UIGameItem] can't subscribe. GameLoader or UIGameItem is null");
        return;
    }
    // An enable that waited for injection may race another one; one subscription is enough.
    UnsubscribeFromLoader();
    _gameLoader->OnStartDownload().Add(this, &UIGameItem::OnStartDownload);
    _gameLoader->OnDownloadProgress().Add(this, &UIGameItem::ProgressLoading);
    _gameLoader->OnComplete().Add(this, &UIGameItem::OnComplete);
    _gameLoader->OnFailed().Add(this, &UIGameItem::OnDownloadFailed);
    _gameLoader->OnCanceled().Add(this, &UIGameItem::OnDownloadCanceled);
    // Each new subscription arms the tile for one more completion, even after OnComplete has taken
    // its own listener off.
    _listensForComplete = true;
}

void UIGameItem::UnsubscribeFromLoader()
{
    if (!_gameLoader) {
        engine::Log::Error("[UIGameItem] can't unsubscribe. GameLoader or UIGameItem is null");
        return;
    }
    _gameLoader->OnStartDownload().Remove(this, &UIGameItem::OnStartDownload);
    _gameLoader->OnDownloadProgress().Remove(this, &UIGameItem::ProgressLoading);
    _gameLoader->OnComplete().Remove(this, &UIGameItem::OnComplete);
    _gameLoader->OnFailed().Remove(this, &UIGameItem::OnDownloadFailed);
    _gameLoader->OnCanceled().Remove(this, &UIGameItem::OnDownloadCanceled);
    _listensForComplete = false;
}

// Needs _saveUserData, which it uses unchecked; FillAsync calls it only after the wait for
// injection.
void UIGameItem::ReadMarks(GameData& data) const
{
    if (_saveUserData->CheckSaveGame(_saveUserData->CurrentRoomId(), data.gameId)) {
        data.passed = true;
        data.isNew = false;
    } else {
        data.isNew = IsNew(data.gameId);
        data.passed = false;
    }
}

void UIGameItem::ScrollCellContent(GameData gameData) { FillAsync(std::move(gameData)).Forget(); }

// The record is taken by value because the coroutine may still be waiting after the caller has
// returned.
engine::Task<> UIGameItem::FillAsync(GameData gameData)
{
    engine::Ref<UIGameItem> self(this);
    co_await WaitForInjection();
    if (!self) co_return;
    engine::Log::Info("[UIGameItem] !!!!! ScrollCellContent " + gameData.gameId);
    // Compared before the record is replaced: refilling with the same game keeps the notice up,
    // while another game takes it down.
    if (!_gameData || _gameData->gameId != gameData.gameId) ShowOfflineNotice(false);
    _gameData = std::move(gameData);
    GameData& data = *_gameData;
    if (auto* badge = category.Get()) {
        CornerBadge::Show(*badge, _categoryesGame ? _categoryesGame->GetCategoryTexture(data.gameId) : nullptr);
    }
    ReadMarks(data);
    // OnComplete later looks up the category names for the start event by this id, so it has to be
    // the room the tile was filled in.
    data.categotyID = _saveUserData->CurrentRoomId();
    if (auto* mark = passedIcon.Get()) mark->SetActive(data.passed);
    if (auto* mark = newIcon.Get()) mark->SetActive(data.isNew);
    if (auto* text = debugText.Get(); text && _appSettings && _appSettings->DevelopmentMode())
        text->SetText(data.mechanicsGame + "\n" + data.gameId);

    // A tile can be filled while its game is already loading, having missed the earlier events, so
    // the look is rebuilt from the services: a full panel during a download, half strength while
    // the game is only being opened.
    if (_gamesService && _gamesService->IsLoadingGame(data.gameId)) {
        SetFade(true);
        if (_gameLoader && _gameLoader->IsDownloading())
            OnStartDownload(data.gameId);
        else
            FadePanel(0.5f);
        _isLoadingStarted = true;
    } else if (_isLoadingStarted) {
        // The tile was showing another load before this fill, so that look has to go.
        HideLoadingUI();
        _isLoadingStarted = false;
    }
    LoadIcon();
}

void UIGameItem::LoadIcon()
{
    // Must come first: it releases the old icon and raises the generation that the new load is
    // started with.
    DisposeIcon();
    if (!_gameData) return;
    LoadIconAsync(*_gameData, _contentGeneration).Forget();
}

// Loads the icon and shows it only if the tile hasn't moved on. A load started at generation 4
// finds 5 after a refill and gives its handle back. After the wait, no member is touched until
// self has been checked, since the tile may be gone.
engine::Task<> UIGameItem::LoadIconAsync(GameData gameData, int generation)
{
    engine::Ref<UIGameItem> self(this);
    std::shared_ptr<ITexture2DHandle> handle;
    if (_iconsDataBase) {
        try {
            // The load is not cancelled when the tile changes; the generation check below drops
            // the outdated result instead.
            const engine::CancellationToken never;
            handle = co_await _iconsDataBase->Load(gameData, never);
        } catch (const std::exception&) {
            // An exception counts as having no icon, so the placeholder stays visible.
            handle = nullptr;
        }
    }
    if (!handle) {
        engine::Log::Info("Load failed or was canceled.");
        co_return;
    }
    // The tile was emptied, filled anew, disabled or destroyed meanwhile: this icon is not
    // wanted any more, and its share must not stay counted.
    if (!self || generation != _contentGeneration) {
        handle->Dispose();
        co_return;
    }
    _loadedIconHandle = handle;
    if (auto* frame = rectangle.Get()) frame->SetColor(engine::Color(1, 1, 1, 1));
    if (auto* raw = image.Get()) {
        raw->SetTexture(handle->Texture2D());
        // The callback holds a Ref to the placeholder rather than to the tile, and tests it,
        // because the fade lasts a second and the placeholder may be gone by then.
        engine::Ref<engine::Image> placeholder = iconState;
        engine::DOFade(image, 1.0f, 1.0f).OnComplete([placeholder] {
            if (auto* state = placeholder.Get()) state->SetEnabled(false);
        });
    }
    engine::Log::Info("Load successful.");
}

void UIGameItem::DisposeIcon()
{
    // Raised even when no handle is held, because a load may still be on its way. Clearing the
    // handle below makes repeated calls harmless, as when a disable is followed by a destroy.
    ++_contentGeneration;
    if (_loadedIconHandle) {
        _loadedIconHandle->Dispose();
        _loadedIconHandle = nullptr;
    }
}

void UIGameItem::ScrollCellReturn()
{
    engine::Log::Info("!!!!! CellReturn " + (_gameData ? _gameData->gameId : std::string()));
    if (_isLoadingStarted) {
        HideLoadingUI();
        _isLoadingStarted = false;
    }
    DisposeIcon();
    _gameData.reset();
    if (auto* raw = image.Get()) {
        // The fade has to stop before the alpha is reset, or its next step would raise the alpha
        // again and its end would switch the placeholder off.
        engine::DOKill(image);
        raw->SetColor(engine::Color(1, 1, 1, 0));
    }
    if (auto* state = iconState.Get()) {
        // A finished fade disabled the placeholder, so an emptied tile has to enable it again.
        state->SetEnabled(true);
        state->SetSprite(missingIcon);
    }
    if (auto* mark = passedIcon.Get()) mark->SetActive(false);
    if (auto* mark = newIcon.Get()) mark->SetActive(false);
    ShowOfflineNotice(false);
}

void UIGameItem::OnClick()
{
    if (!_gameData || !_gamesService) return;
    // Taken down on every accepted tap, before it is known whether the game will open.
    ShowOfflineNotice(false);
    ClickAsync(_gameData->gameId).Forget();
}

engine::Task<> UIGameItem::ClickAsync(std::string gameId)
{
    engine::Ref<UIGameItem> self(this);
    // Sound and loading look wait for the answer, so a refused selection leaves the tile as it
    // was. The tile may be destroyed during the wait, hence the check of self.
    const bool opened = co_await _gamesService->Select(gameId);
    if (!opened || !self) co_return;
    KernUtils::SoundManager::Audio::AudioManager::Click();
    FadePanel(0.5f);
    SetFade(true);
}

// A game is new only if the theme's new-games room lists it and the store's label for this
// profile, room and game says so. Without a room or a store the answer is false.
bool UIGameItem::IsNew(const std::string& gameId) const
{
    auto room = _themesService ? _themesService->NewGamesEndlessData() : nullptr;
    if (!room || !_saveUserData) return false;
    if (!ListsNewGame(room, gameId)) return false;
    return _saveUserData->CheckNewLabel(CurrentProfileUuid(_userProfileService),
                                        GameData::CreateNewLableKey(room->roomId, gameId));
}

void UIGameItem::SetFade(bool fade)
{
    if (auto* rig = rigVisual.Get())
        rig->SetColor(fade ? engine::Color(FadedTint, FadedTint, FadedTint, 1) : engine::Color(1, 1, 1, 1));
}

void UIGameItem::FadePanel(float alpha)
{
    if (loadingPanel) engine::DOFade(loadingPanel, alpha, 0.3f);
}

void UIGameItem::HideLoadingUI()
{
    SetFade(false);
    try {
        if (auto* arc = loadingProgress.Get()) {
            arc->SetArcLength(0);
            arc->Redraw();
        }
        FadePanel(0);
        // Without this a running tween would draw the ring again on its next step, after it was
        // set to zero.
        _tweenUpdateProgress.Kill();
    } catch (const std::exception&) {
        // The look goes back to rest either way.
    }
}

// The loader reports on whichever game it handles, so the event handlers use this to pick out
// their own. An empty tile owns no event.
bool UIGameItem::IsOwnEvent(const std::string& gameId) const { return _gameData && _gameData->gameId == gameId; }

bool UIGameItem::OfflineNoticeShown() const
{
    const auto* notice = offlineNotice.Get();
    return notice && notice->ActiveSelf();
}

void UIGameItem::ShowOfflineNotice(bool shown)
{
    if (auto* notice = offlineNotice.Get(); notice && notice->ActiveSelf() != shown) notice->SetActive(shown);
}

void UIGameItem::OnStartDownload(std::string gameId)
{
    if (!IsOwnEvent(gameId)) return;
    ShowOfflineNotice(false);
    // Full strength marks a real download; a tap alone brings the panel to only half.
    FadePanel(1);
}

void UIGameItem::ProgressLoading(std::string gameId, float value)
{
    if (!IsOwnEvent(gameId)) return;
    // The old tween must go, or two would move the ring at once. The new one starts from the
    // length reached so far: if the ring stands at 0.3 when 0.5 is reported, it runs from 0.3 to
    // 0.5.
    _tweenUpdateProgress.Kill();
    _tweenUpdateProgress = TweenRingLength(loadingProgress, value, 0.3f);
}

void UIGameItem::OnDownloadFailed(std::string gameId)
{
    if (!IsOwnEvent(gameId)) return;
    engine::Log::Info("[UIGameItem] !!!!! OnDownloadFailed " + gameId);
    HideLoadingUI();
    _isLoadingStarted = false;
    // The ring stops either way; a server that could not be reached is also said in words.
    if (_localGameCache && _localGameCache->LastFailureUnreachable(gameId)) ShowOfflineNotice(true);
    engine::Log::Info("[UIGameItem] s_isLoadingGameOnThisPage FALSE");
}

// Resets the tile as a failure does, but without the notice, since a cancelled download says
// nothing about the connection.
void UIGameItem::OnDownloadCanceled(std::string gameId)
{
    if (!IsOwnEvent(gameId)) return;
    engine::Log::Info("[UIGameItem] !!!!! OnDownloadCanceled " + gameId);
    HideLoadingUI();
    _isLoadingStarted = false;
    engine::Log::Info("[UIGameItem] s_isLoadingGameOnThisPage FALSE");
}

void UIGameItem::OnComplete(std::string gameId)
{
    // A report about another game leaves this tile listening: that load may have ended
    // without opening anything, and this tile's game may still be opened after it.
    if (!_listensForComplete || !IsOwnEvent(gameId)) return;
    // The loader may report a game twice; the first report is the one that counts.
    if (_gameLoader) _gameLoader->OnComplete().Remove(this, &UIGameItem::OnComplete);
    _listensForComplete = false;
    // A copy keeps the record intact for the event and the session, even if one of the calls below
    // refills or empties the tile.
    const GameData data = *_gameData;
    if (_analytcsCustom) {
        // Without the database the names are empty and the event is still sent.
        const std::string categoryName = _gamesBarDatabase ? _gamesBarDatabase->GetCategoryName(data.categotyID) : "";
        const std::string subCategoryName =
            _gamesBarDatabase ? _gamesBarDatabase->GetSubCategoryName(data.categotyID) : "";
        _analytcsCustom->LogEvent("start_game", "mainmenu", categoryName, subCategoryName, data.gameId);
    }
    engine::Log::Info("[UIGameItem] !!!!! OnComplete " + gameId);
    HideLoadingUI();
    ClearNewLabels();
    if (auto* mark = newIcon.Get()) mark->SetActive(false);
    _isLoadingStarted = false;
    // Comes last, so the loading look, the labels and the flags are settled before the session
    // starts the game.
    if (auto* sessions = CheckSessions::Instance()) sessions->StartGame(data);
}

// Clears the label under two keys: the one stored in the record, and the one built from the
// new-games room and the game id, which is the key IsNew looks up. The second is skipped when the
// theme has no such room.
void UIGameItem::ClearNewLabels()
{
    if (!_saveUserData || !_gameData) return;
    const std::string uuid = CurrentProfileUuid(_userProfileService);
    _saveUserData->SaveNewLable(uuid, _gameData->idNewLableKey, false);
    if (auto room = _themesService ? _themesService->NewGamesEndlessData() : nullptr)
        _saveUserData->SaveNewLable(uuid, GameData::CreateNewLableKey(room->roomId, _gameData->gameId), false);
}

} // namespace Velmora
