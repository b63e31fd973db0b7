/*
 * Declares the presenter that stands between a pack row's view and the shared services. The
 * services are held by shared_ptr, the bar data by value, and the view through a ViewRef, since a
 * scene view can be destroyed before its presenter.
 */
#pragma once
#include "shell/mainmenu/MenuContracts.h"
#include "shell/mainmenu/ViewRef.h"

#include "engine/di/Deps.h"

namespace Velmora {
// Names are enough here, as the header uses these types just through pointers, references and
// template arguments.
class GamesBarDatabase;
class ICategoryService;
class IThemesService;
class IUserProfilesService;
class SaveUserData;
struct CategoryBar;
struct CategoryPage;
} // namespace Velmora

namespace Velmora::Navigation::MainMenu {

// One pack row: a tile per page of its bar, each opening its page through the category service.
class PacksGroupPresenter final : public IPacksGroupPresenter {
public:
    using Dependencies = engine::di::Deps<SaveUserData, IUserProfilesService, MainMenuViewData, GamesBarDatabase,
                                          IThemesService, ICategoryService>;

    PacksGroupPresenter(std::shared_ptr<SaveUserData> saveUserData, std::shared_ptr<IUserProfilesService> profiles,
                        std::shared_ptr<MainMenuViewData> setup, std::shared_ptr<GamesBarDatabase> bars,
                        std::shared_ptr<IThemesService> themes, std::shared_ptr<ICategoryService> categoryService,
                        IPacksGroupView* view, GameBarData data);
    ~PacksGroupPresenter() override;

    void Show() override;
    void UpdateScroll() override;
    // Does nothing: the click handler is removed in the destructor, so the subscription lasts as
    // long as the presenter does.
    void Dispose() override {}

    // The tile record of one page of the bar.
    PackInfo MakePackInfo(const CategoryBar& bar, const GamePageData& pageData) const;

private:
    std::string CompletedText(const CategoryPage& page, const GamePageData& pageData) const;
    bool IsNew(const CategoryPage& page) const;
    void OnPackViewClicked(PackInfo packInfo);

    std::shared_ptr<SaveUserData> _saveUserData;
    // May be null; the progress count checks it before asking for the current profile.
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    ViewRef<IPacksGroupView> _view;
    GameBarData _data;
    std::shared_ptr<MainMenuViewData> _mainScreenSetupsetup;
    std::shared_ptr<GamesBarDatabase> _gamesBarDatabase;
    // May be null, and then no tile gets the new mark.
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<ICategoryService> _categoryService;
};

} // namespace Velmora::Navigation::MainMenu
