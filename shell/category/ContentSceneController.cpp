/*
 * Fills the category page with the games of the current sub-category and reacts to downloads while
 * the page is open. Inject collects the services, then Start finds the page, turns its entries
 * into ids with GetIds and passes them to Show, which fills the recycled cells. The records held
 * by those cells also decide which download failures concern this page. Back clears the selection
 * and loads the menu, and OnDestroy undoes the loader subscriptions.
 */
#include "shell/gameitem/NewGameLabels.h"
#include "shell/category/ContentSceneController.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/games/ICategoryService.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/games/IGamesService.h"
#include "shell/games/ILocalGameCacheService.h"
#include "shell/scenes/IThemesService.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/gamelists/GameListRecords.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/services/analytics/IEventsButton.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/services/rateus/IRateUsService.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace UI::MainMenu::NewNavigation {

using namespace Velmora;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string CategoryLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

// Must run before Start. TryResolve may leave a service null, so the methods below test a service
// before calling it, and a missing one drops its feature rather than the whole page. The cells get
// the container before Show fills them.
void ContentSceneController::Inject(engine::di::Container& container)
{
    _cells.SetContainer(&container);
    _gameLoader = container.TryResolve<IGameLoader>();
    _gamesDatabase = container.TryResolve<IGamesDatabase>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _analytcsButton = container.TryResolve<Analytics::IEventsButton>();
    _analytcsCustom = container.TryResolve<Analytics::IEventsCustom>();
    _gamesBarDatabase = container.TryResolve<GamesBarDatabase>();
    _themesService = container.TryResolve<IThemesService>();
    _userProfilesService = container.TryResolve<IUserProfilesService>();
    _categoryService = container.TryResolve<ICategoryService>();
    _gamesService = container.TryResolve<IGamesService>();
    _rateUsService = container.TryResolve<IRateUsService>();
    _sceneLoader = container.TryResolve<ISceneLoader>();
    _localGameCache = container.TryResolve<ILocalGameCacheService>();
}

void ContentSceneController::Start()
{
    // Written even when no page is found below.
    if (_saveUserData) {
        _saveUserData->currentTypeRoom = TypeRoom::None;
        _saveUserData->saveProgressGame = true;
    }
    if (auto* back = _backButton.Get()) back->OnClick().AddListener(this, &ContentSceneController::Back);
    if (auto* notice = _offlineNotice.Get()) notice->SetActive(false);
    if (_gameLoader) {
        _gameLoader->OnFailed().Add(this, &ContentSceneController::OnGameFailed);
        _gameLoader->OnStartDownload().Add(this, &ContentSceneController::OnGameStartDownload);
        // Remembers that the handlers were added, so OnDestroy has something to remove.
        _listensToLoader = true;
    }
    if (_categoryService && _gamesBarDatabase) {
        const SubCategoryIDs current = _categoryService->CurrentSubCategory();
        for (const auto& bar : _gamesBarDatabase->CategoryBars()) {
            auto page = std::find_if(bar.Pages.begin(), bar.Pages.end(),
                                     [current](const CategoryPage& p) { return p.SubCategory == current; });
            // An empty page does not end the search: if the first bar lists the sub-category
            // without games and the second lists it with five, the second bar's title and games
            // are shown. When no bar qualifies, the title and list stay as they were built.
            if (page == bar.Pages.end() || page->GameDatas.empty()) continue;
            if (auto* title = _title.Get()) title->SetText(page->Title);
            // The pack id is the sub-category's name in lower case.
            Show(GetIds(page->GameDatas, CategoryLower(ToString(current))));
            break;
        }
    }
    if (_rateUsService) _rateUsService->TryShow();
}

// Without a themes service the new-games data is passed as null, and the entries are still
// converted.
std::vector<GameData> ContentSceneController::GetIds(const std::vector<GameDataEndless>& entries,
                                                     const std::string& packId) const
{
    return GameListRecords::NewLabelInputs(entries, packId, _themesService ? _themesService->NewGamesEndlessData() : nullptr,
                                           _saveUserData.get(), CurrentProfileUuid(_userProfilesService));
}

void ContentSceneController::Show(std::vector<GameData> ids)
{
    // Stored first, because the records are built from the member and the parameter is empty after
    // the move.
    _gameIDs = std::move(ids);
    _cells.Fill(rotalist.Get(),
                GameListRecords::Build(_gamesDatabase.get(), _saveUserData.get(), _gameIDs, GameListFlags::NewKeyAndMark),
                true);
}

bool ContentSceneController::OfflineNoticeShown() const
{
    const auto* notice = _offlineNotice.Get();
    // ActiveSelf reads the notice's own flag, so a hidden parent does not change the answer; an
    // absent notice counts as not shown.
    return notice && notice->ActiveSelf();
}

void ContentSceneController::OnDestroy()
{
    // The loader is shared and can outlive this page, so handlers left behind would be called on a
    // destroyed object. Clearing the flag makes a second call do nothing.
    if (!_listensToLoader || !_gameLoader) return;
    _gameLoader->OnFailed().Remove(this, &ContentSceneController::OnGameFailed);
    _gameLoader->OnStartDownload().Remove(this, &ContentSceneController::OnGameStartDownload);
    _listensToLoader = false;
}

void ContentSceneController::OnGameFailed(std::string gameId)
{
    const auto& shown = _cells.Records();
    const bool ours = std::any_of(shown.begin(), shown.end(), [&](const GameData& g) { return g.gameId == gameId; });
    // Three things must hold: the game is among the records shown, the cache service exists, and
    // it blames the last failure on an unreachable server. A game from another page or a failure
    // of another kind leaves the notice alone, as does an empty list.
    if (!ours || !_localGameCache || !_localGameCache->LastFailureUnreachable(gameId)) return;
    engine::Log::Warning("[ContentSceneController] the content server cannot be reached for " + gameId);
    if (auto* notice = _offlineNotice.Get()) notice->SetActive(true);
}

// The id is ignored: a starting download of any game hides the notice, even one that is not on
// this page.
void ContentSceneController::OnGameStartDownload(std::string)
{
    if (auto* notice = _offlineNotice.Get()) notice->SetActive(false);
}

// The sub-category and game id are cleared before the menu is asked for, so the next scene does
// not start with this page's selection.
void ContentSceneController::Back()
{
    if (_categoryService) _categoryService->Reset();
    if (_gamesService) _gamesService->ResetCurrentGameId();
    if (_analytcsButton) _analytcsButton->LogEventButtonClicked("back");
    if (_sceneLoader) _sceneLoader->LoadWithTransition(SceneId::Menu);
}

} // namespace UI::MainMenu::NewNavigation
