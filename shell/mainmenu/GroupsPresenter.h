#pragma once
#include "shell/mainmenu/MenuContracts.h"
#include "shell/mainmenu/ViewRef.h"

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"

namespace Velmora {
class GamesBarDatabase;
class IGamesDatabase;
class ILearningPathViewsService;
class IThemesService;
class IUserProfilesService;
class SaveUserData;
struct GameDataEndless;
} // namespace Velmora

namespace Velmora::Navigation::MainMenu {

// The body of the menu: a pack row per bar and, after every second bar, a row of up to 15
// games picked at random from the two bars above, unplayed ones first. Built once: a menu that
// opens at its top builds the bars that fill the first screen at once and the rest below it one
// bar a frame after, so its opening frame does not build rows no one sees yet; a menu that opens
// scrolled down builds them all at once, as its remembered place needs the whole list.
class GroupsPresenter final : public IGroupsPresenter {
public:
    static constexpr int BestGamesCount = 15;
    static constexpr int CandidatesCap = 150;
    // Four bars are six rows (about 1,980 of the menu's units): the first screen and the margin
    // below it in which the best-games rows get ready.
    static constexpr size_t BarsAtOnce = 4;

    using Dependencies = engine::di::Deps<IGroupsView, IGamesDatabase, SaveUserData, MainMenuViewData, GamesBarDatabase,
                                          IThemesService, IUserProfilesService, ILearningPathViewsService,
                                          GroupPresenterFactory, GamesGroupPresenterFactory, PacksGroupPresenterFactory>;

    GroupsPresenter(std::shared_ptr<IGroupsView> view, std::shared_ptr<IGamesDatabase> gamesDatabase,
                    std::shared_ptr<SaveUserData> saveUserData, std::shared_ptr<MainMenuViewData> setup,
                    std::shared_ptr<GamesBarDatabase> barDatabase, std::shared_ptr<IThemesService> themesService,
                    std::shared_ptr<IUserProfilesService> userProfilesService,
                    std::shared_ptr<ILearningPathViewsService> learningPathViewsService,
                    std::shared_ptr<GroupPresenterFactory> groupPresenterFactory,
                    std::shared_ptr<GamesGroupPresenterFactory> gamesGroupPresenterFactory,
                    std::shared_ptr<PacksGroupPresenterFactory> packsGroupPresenterFactory);
    ~GroupsPresenter() override;

    void Dispose() override
    {
        *_alive = false;
        _disposables.Dispose();
    }
    // Every bar has its rows.
    bool IsBuilt() const { return _nextBar >= _setup->CategoryBars.size(); }

    // The best games of a page pool, as the row shows them.
    std::vector<GameData> PickBestGames(const std::vector<GamePageData>& pool) const;

private:
    struct Candidate {
        const GameData* game;
        std::string subCategory;
    };
    // The next bar's pack row and title and, after every second bar, its best-games row: the
    // pack row (none without a view for it).
    std::shared_ptr<IPacksGroupPresenter> AddNextBar();
    // The bars past the first screen, one a frame.
    static engine::Task<> AddLaterBars(GroupsPresenter* self, std::shared_ptr<bool> alive);
    std::vector<Candidate> Collect(const std::vector<GamePageData>& pool, bool wantPlayed) const;
    GameData MakeRecord(const Candidate& candidate) const;

    std::shared_ptr<IGroupsView> _view;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<MainMenuViewData> _setup;
    std::shared_ptr<GamesBarDatabase> _barDatabase;
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<ILearningPathViewsService> _learningPathViewsService;
    std::shared_ptr<GroupPresenterFactory> _groupPresenterFactory;
    std::shared_ptr<GamesGroupPresenterFactory> _gamesGroupPresenterFactory;
    std::shared_ptr<PacksGroupPresenterFactory> _packsGroupPresenterFactory;
    engine::reactive::CompositeDisposable _disposables;
    // The bars built so far and the best-games pool of those since the last best-games row.
    size_t _nextBar = 0;
    std::vector<GamePageData> _pool;
    int _counter = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Shows one row title.
class GroupPresenter final : public IGroupPresenter {
public:
    GroupPresenter(IGroupView* view, std::shared_ptr<engine::Sprite> icon, ReactiveText title)
        : _view(view), _icon(std::move(icon)), _title(std::move(title))
    {
    }
    void Show() override
    {
        if (auto* v = _view.Get()) v->Show(std::make_shared<GroupInfo>(_title, _icon));
    }
    void Dispose() override {}

private:
    ViewRef<IGroupView> _view;
    std::shared_ptr<engine::Sprite> _icon;
    ReactiveText _title;
};

} // namespace Velmora::Navigation::MainMenu
