#pragma once
#include "shell/mainmenu/MenuContracts.h"
#include "shell/mainmenu/ViewRef.h"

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
// games picked at random from the two bars above, unplayed ones first. Built once.
class GroupsPresenter final : public IGroupsPresenter {
public:
    static constexpr int BestGamesCount = 15;
    static constexpr int CandidatesCap = 150;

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

    void Dispose() override { _disposables.Dispose(); }

    // The best games of a page pool, as the row shows them.
    std::vector<GameData> PickBestGames(const std::vector<GamePageData>& pool) const;

private:
    struct Candidate {
        const GameData* game;
        std::string subCategory;
    };
    void AddBar(const GameBarData& bar, std::vector<GamePageData>& pool, int& counter,
                std::vector<std::shared_ptr<IPacksGroupPresenter>>& packRows);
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
