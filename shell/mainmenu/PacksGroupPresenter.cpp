/*
 * Turns one category bar into the tile records of a pack row and sends taps on those tiles to the
 * category service. Show finds the bar by its category, builds a record for each page, hands the
 * list to the view and then subscribes to the view's clicks; the destructor takes that
 * subscription back. Titles and game lists come from the bar database, while page order,
 * background and the progress flag come from the row's own data.
 */
#include "shell/gameitem/NewGameLabels.h"
#include "shell/mainmenu/PacksGroupPresenter.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/games/ICategoryService.h"
#include "shell/scenes/IThemesService.h"

#include "engine/core/Log.h"

namespace Velmora::Navigation::MainMenu {

PacksGroupPresenter::PacksGroupPresenter(std::shared_ptr<SaveUserData> saveUserData,
                                         std::shared_ptr<IUserProfilesService> profiles,
                                         std::shared_ptr<MainMenuViewData> setup, std::shared_ptr<GamesBarDatabase> bars,
                                         std::shared_ptr<IThemesService> themes,
                                         std::shared_ptr<ICategoryService> categoryService, IPacksGroupView* view,
                                         GameBarData data)
    : _saveUserData(std::move(saveUserData)), _userProfilesService(std::move(profiles)), _view(view),
      _data(std::move(data)), _mainScreenSetupsetup(std::move(setup)), _gamesBarDatabase(std::move(bars)),
      _themesService(std::move(themes)), _categoryService(std::move(categoryService))
{
}

PacksGroupPresenter::~PacksGroupPresenter()
{
    // Get is null once a scene view is destroyed. A view still alive must lose this handler, or
    // its next tap would call into a freed presenter.
    if (auto* v = _view.Get()) v->OnPackClicked().Remove(this, &PacksGroupPresenter::OnPackViewClicked);
}

void PacksGroupPresenter::Show()
{
    const CategoryBar* bar = nullptr;
    for (const auto& each : _gamesBarDatabase->CategoryBars())
        if (each.CategoryID == _data.CategoryID) {
            bar = &each;
            break;
        }
    std::vector<PackInfo> packs;
    if (bar) {
        // Tiles follow the order of _data.Pages, whatever order the database holds its pages in.
        for (const auto& page : _data.Pages) packs.push_back(MakePackInfo(*bar, page));
    } else {
        // An unknown category does not stop the row: it goes on to the view with its key as title
        // and an empty tile list.
        engine::Log::Error("No category bar " + ToString(_data.CategoryID) + " in the bar database");
    }
    auto info = std::make_shared<PacksGroupInfo>(
        std::make_shared<engine::reactive::ReactiveProperty<std::string>>(ToString(_data.CategoryID)), nullptr,
        std::move(packs));
    auto* v = _view.Get();
    if (!v) return;
    v->Show(info);
    v->OnPackClicked().Add(this, &PacksGroupPresenter::OnPackViewClicked);
}

PackInfo PacksGroupPresenter::MakePackInfo(const CategoryBar& bar, const GamePageData& pageData) const
{
    PackInfo info;
    const CategoryPage* page = nullptr;
    for (const auto& each : bar.Pages)
        if (each.SubCategory == pageData.SubCategory) {
            page = &each;
            break;
        }
    // Static, so that page can point to it until the function returns; a page missing from the bar
    // still gets a tile, with 0 as its total.
    static const CategoryPage s_emptyPage;
    if (!page) {
        engine::Log::Error("No page " + ToString(pageData.SubCategory) + " in bar " + ToString(bar.CategoryID));
        page = &s_emptyPage;
    }
    info.Title = page->Title;
    info.CompletedText = CompletedText(*page, pageData);
    info.BackgroundSprite = pageData.GetBackgroundSprite(*_mainScreenSetupsetup);
    info.IsNew = IsNew(*page);
    info.Page = pageData;
    info.IsShowProgress = pageData.IsShowProgress();
    return info;
}

std::string PacksGroupPresenter::CompletedText(const CategoryPage& page, const GamePageData& pageData) const
{
    int completed = 0;
    switch (pageData.TypeCategory) {
    case TypeRoom::LearningPath:
        // The learning path counts by profile and ignores the page; without a profile service it
        // passes null.
        completed = _saveUserData->CheckPassedLearningPatch(_userProfilesService ? _userProfilesService->Current() : nullptr);
        break;
    case TypeRoom::None: completed = _saveUserData->CountCompletedPageGames(page); break;
    // Other room types keep the count at 0, so a page of 12 games reads "0/12".
    default: break;
    }
    return std::to_string(completed) + "/" + std::to_string(page.GameDatas.size());
}

bool PacksGroupPresenter::IsNew(const CategoryPage& page) const
{
    // Without a themes service or a new-games room no page is marked new.
    auto room = _themesService ? _themesService->NewGamesEndlessData() : nullptr;
    if (!room) return false;
    const std::string uuid = CurrentProfileUuid(_userProfilesService);
    // One match marks the whole page: a game the room lists and whose new label the save still
    // reports for this profile. The save is not asked about games the room does not list.
    for (const auto& entry : page.GameDatas)
        if (ListsNewGame(room, entry.gameId) &&
            _saveUserData->CheckNewLabel(uuid, GameData::CreateNewLableKey(room->roomId, entry.gameId)))
            return true;
    return false;
}

void PacksGroupPresenter::UpdateScroll()
{
    if (auto* v = _view.Get()) v->UpdateScroll();
}

void PacksGroupPresenter::OnPackViewClicked(PackInfo packInfo)
{
    _categoryService->Select(_data.CategoryID, packInfo.Page.SubCategory);
}

} // namespace Velmora::Navigation::MainMenu
