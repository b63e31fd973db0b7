/*
 * Builds the rows of the main menu from the configured category bars: a packs row and its title
 * for a bar, and a best-games row after every second bar. The constructor adds the first bars at
 * once and AddLaterBars the rest, one a frame, with _nextBar as their shared position. AddNextBar
 * gathers the bars' pages in _pool, from which PickBestGames draws its games by way of Collect and
 * MakeRecord.
 */
#include "shell/gameitem/NewGameLabels.h"
#include "shell/mainmenu/GroupsPresenter.h"
#include "shell/mainmenu/MenuScrollMemory.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/scenes/IThemesService.h"
#include "shell/mainmenu/ILearningPathViewsService.h"
#include "shell/mainmenu/PackView.h"

#include "apptoolkit/uikit/extensions/Collections.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Velmora::Navigation::MainMenu {

GroupsPresenter::GroupsPresenter(std::shared_ptr<IGroupsView> view, std::shared_ptr<IGamesDatabase> gamesDatabase,
                                 std::shared_ptr<SaveUserData> saveUserData, std::shared_ptr<MainMenuViewData> setup,
                                 std::shared_ptr<GamesBarDatabase> barDatabase,
                                 std::shared_ptr<IThemesService> themesService,
                                 std::shared_ptr<IUserProfilesService> userProfilesService,
                                 std::shared_ptr<ILearningPathViewsService> learningPathViewsService,
                                 std::shared_ptr<GroupPresenterFactory> groupPresenterFactory,
                                 std::shared_ptr<GamesGroupPresenterFactory> gamesGroupPresenterFactory,
                                 std::shared_ptr<PacksGroupPresenterFactory> packsGroupPresenterFactory)
    : _view(std::move(view)), _gamesDatabase(std::move(gamesDatabase)), _saveUserData(std::move(saveUserData)),
      _setup(std::move(setup)), _barDatabase(std::move(barDatabase)), _themesService(std::move(themesService)),
      _userProfilesService(std::move(userProfilesService)), _learningPathViewsService(std::move(learningPathViewsService)),
      _groupPresenterFactory(std::move(groupPresenterFactory)),
      _gamesGroupPresenterFactory(std::move(gamesGroupPresenterFactory)),
      _packsGroupPresenterFactory(std::move(packsGroupPresenterFactory))
{
    std::vector<std::shared_ptr<IPacksGroupPresenter>> packRows;
    const auto& bars = _setup->CategoryBars;
    const bool atTop = MenuScrollMemory::Current().scrollPosition >= 1;
    // From the top, only the first BarsAtOnce bars are built here, or fewer if there are not so
    // many. A remembered place further down needs the whole list, so every bar is built before
    // UpdateScroll.
    const size_t now = atTop ? std::min(bars.size(), BarsAtOnce) : bars.size();
    while (_nextBar < now)
        if (auto row = AddNextBar()) packRows.push_back(std::move(row));
    _view->UpdateScroll();
    for (const auto& row : packRows) row->UpdateScroll();
    if (!IsBuilt()) AddLaterBars(this, _alive).Forget();
}

GroupsPresenter::~GroupsPresenter() { Dispose(); }

// Holds its own share of the alive flag, as the coroutine can resume after the presenter is gone.
// The flag is tested before self is touched.
engine::Task<> GroupsPresenter::AddLaterBars(GroupsPresenter* self, std::shared_ptr<bool> alive)
{
    while (true) {
        co_await engine::Tasks::NextFrame();
        // Disposed with its scene: the rows are gone, and so is the presenter.
        if (!*alive || self->IsBuilt()) co_return;
        // A later row is at its remembered place from its Show on: the place is set on the
        // rebuilt layout, and no layout of the list around it moves it after.
        self->AddNextBar();
    }
}

std::shared_ptr<IPacksGroupPresenter> GroupsPresenter::AddNextBar()
{
    const GameBarData& bar = _setup->CategoryBars[_nextBar++];
    auto [packsView, titleView] = _view->CreatePacksGroup();
    std::shared_ptr<IPacksGroupPresenter> row;
    if (packsView) {
        row = _packsGroupPresenterFactory->Create(packsView, bar);
        _disposables.Add(row);
        row->Show();
        if (bar.CategoryID == CategoryIDs::P) {
            // Runs after the row's Show and hands over the first learning path tile only.
            for (auto* tile : packsView->ActiveViews())
                if (tile->GetPackInfo().Page.TypeCategory == TypeRoom::LearningPath) {
                    _learningPathViewsService->SetPack(tile);
                    break;
                }
        }
    }
    const CategoryBar* categoryBar = nullptr;
    for (const auto& each : _barDatabase->CategoryBars())
        if (each.CategoryID == bar.CategoryID) {
            categoryBar = &each;
            break;
        }
    // A reactive title is passed on as it is, so later changes reach the row; otherwise the fixed
    // title is wrapped, or an empty one if no category bar matches.
    auto title = categoryBar && categoryBar->TitleReactive
                     ? categoryBar->TitleReactive
                     : std::make_shared<engine::reactive::ReactiveProperty<std::string>>(categoryBar ? categoryBar->Title
                                                                                                     : std::string());
    _groupPresenterFactory->Create(titleView, bar.GetTitleSprite(*_setup), title)->Show();

    _pool.insert(_pool.end(), bar.Pages.begin(), bar.Pages.end());
    // Five bars give games rows after the second and the fourth; the pool is emptied after each,
    // so a games row draws on its own two bars only.
    if (++_counter < 2) return row;
    auto games = PickBestGames(_pool);
    auto [gamesView, gamesTitle] = _view->CreateGamesGroup();
    if (gamesView) {
        auto gamesRow = _gamesGroupPresenterFactory->Create(gamesView, std::move(games));
        _disposables.Add(gamesRow);
        gamesRow->Show();
    }
    _groupPresenterFactory
        ->Create(gamesTitle, _setup->GamesBarIcon(),
                 std::make_shared<engine::reactive::ReactiveProperty<std::string>>(_setup->GamesBarTitle()))
        ->Show();
    _counter = 0;
    _pool.clear();
    return row;
}

// Unplayed games come first, in random order, and played ones only fill the gap. If BestGamesCount
// were 6, four unplayed games would be followed by up to two played ones; with too few of both,
// the row is shorter.
std::vector<GameData> GroupsPresenter::PickBestGames(const std::vector<GamePageData>& pool) const
{
    auto unplayed = Collect(pool, false);
    PelloMi::Collections::Shuffle(unplayed);
    std::vector<GameData> row;
    for (size_t i = 0; i < unplayed.size() && int(row.size()) < BestGamesCount; ++i) row.push_back(MakeRecord(unplayed[i]));
    if (int(unplayed.size()) >= BestGamesCount) return row;
    auto played = Collect(pool, true);
    PelloMi::Collections::Shuffle(played);
    for (size_t i = 0; i < played.size() && int(row.size()) < BestGamesCount; ++i) row.push_back(MakeRecord(played[i]));
    return row;
}

// Takes one entry from each page in turn, so the cap is shared between the pages rather than used
// up by the first. Pages with a1, a2, a3 and b1, all of them matching, give a1, b1, a2, a3; the
// walk ends with a pass in which no page had an entry left.
std::vector<GroupsPresenter::Candidate> GroupsPresenter::Collect(const std::vector<GamePageData>& pool,
                                                                 bool wantPlayed) const
{
    struct PageCursor {
        const CategoryPage* page;
        std::string subCategory;
        size_t position = 0;
        bool exhausted = false;
    };
    std::vector<PageCursor> pages;
    const auto& bySubCategory = _barDatabase->PageBySubCategory();
    for (const auto& data : pool) {
        const auto* page = bySubCategory.Find(data.SubCategory);
        // A subcategory with no page starts out exhausted, so its null page is never read.
        pages.push_back({page, ToString(data.SubCategory), 0, page == nullptr});
    }
    const auto& games = _gamesDatabase->Games();
    std::vector<Candidate> found;
    bool any = true;
    while (any) {
        any = false;
        for (auto& cursor : pages) {
            if (cursor.exhausted) continue;
            if (cursor.position >= cursor.page->GameDatas.size()) {
                cursor.exhausted = true;
                continue;
            }
            // Set even if the entry is then skipped: the pages may still hold others.
            any = true;
            const auto& entry = cursor.page->GameDatas[cursor.position++];
            // The catalogue is searched by the lower-case id, while the save check and the log get
            // the id as written.
            std::string id = entry.gameId;
            std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            auto game = games.find(id);
            if (game == games.end()) {
                engine::Log::Info("Game data not found for " + entry.gameId);
                continue;
            }
            if (_saveUserData->CheckSaveGame(cursor.subCategory, entry.gameId) != wantPlayed) continue;
            found.push_back({&game->second, cursor.subCategory});
            if (int(found.size()) >= CandidatesCap) return found;
        }
    }
    return found;
}

// Fills a new record from the catalogue's entry: the subcategory and the label key come from the
// page the game was found on, the rest from the entry.
GameData GroupsPresenter::MakeRecord(const Candidate& candidate) const
{
    const GameData& source = *candidate.game;
    GameData record;
    record.categotyID = candidate.subCategory;
    record.idNewLableKey = GameData::CreateNewLableKey(record.categotyID, source.gameId);
    auto room = _themesService ? _themesService->NewGamesEndlessData() : nullptr;
    // New only if the room lists the game and its label check passes for the current profile; an
    // unlisted game is not checked.
    record.isNew = ListsNewGame(room, source.gameId) &&
                   _saveUserData->CheckNewLabel(CurrentProfileUuid(_userProfilesService), record.idNewLableKey);
    record.gameId = source.gameId;
    record.mechanicsGame = source.mechanicsGame;
    record.icon = source.icon;
    record.catalog = source.catalog;
    record.cdn = source.cdn;
    // False even for a game that was picked from the played ones.
    record.passed = false;
    return record;
}

} // namespace Velmora::Navigation::MainMenu
