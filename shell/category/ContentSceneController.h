#pragma once
#include "shell/catalogue/GameData.h"
#include "shell/catalogue/MainMenuViewData.h"
#include "shell/gamelists/GameListRecords.h"
#include "shell/scenes/SceneReference.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora {
class GamesBarDatabase;
class ICategoryService;
class IGameLoader;
class IGamesDatabase;
class IGamesService;
class ILocalGameCacheService;
class IRateUsService;
class ISceneLoader;
class IThemesService;
class IUserProfilesService;
class SaveUserData;
struct GameDataEndless;
namespace Analytics {
class IEventsButton;
class IEventsCustom;
} // namespace Analytics
} // namespace Velmora

namespace UI::MainMenu::NewNavigation {

// The category scene: the games of the current sub-category as game tiles in a vertical
// recycled list under the page's title; back returns to the main menu.
class ContentSceneController : public engine::Behaviour, public engine::di::IInjectable {
public:
    engine::Ref<engine::Text> _title;
    Velmora::SceneReference _sceneMainMenu;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::RecycledScrollList> rotalist;
    // The page's notice that the content server cannot be reached: shown when a game of the
    // page failed to come down for that, hidden when the next download starts; may be absent.
    engine::Ref<engine::SceneObject> _offlineNotice;

    void Inject(engine::di::Container& container) override;
    void Back();
    // The records shown, in list order.
    const std::vector<Velmora::GameData>& Shown() const { return _cells.Records(); }
    bool OfflineNoticeShown() const;

    const char* TypeName() const override { return "ContentSceneController"; }
    template <class V>
    void Fields(V& v)
    {
        v("_title", _title)("_sceneMainMenu", _sceneMainMenu)("_backButton", _backButton)("rotalist", rotalist)("_offlineNotice", _offlineNotice);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Velmora::GameData> GetIds(const std::vector<Velmora::GameDataEndless>& entries,
                                          const std::string& packId) const;
    void Show(std::vector<Velmora::GameData> ids);
    void OnGameFailed(std::string gameId);
    void OnGameStartDownload(std::string gameId);

    std::shared_ptr<Velmora::IGameLoader> _gameLoader;
    std::shared_ptr<Velmora::IGamesDatabase> _gamesDatabase;
    std::shared_ptr<Velmora::SaveUserData> _saveUserData;
    std::shared_ptr<Velmora::Analytics::IEventsButton> _analytcsButton;
    std::shared_ptr<Velmora::Analytics::IEventsCustom> _analytcsCustom;
    std::shared_ptr<Velmora::GamesBarDatabase> _gamesBarDatabase;
    std::shared_ptr<Velmora::IThemesService> _themesService;
    std::shared_ptr<Velmora::IUserProfilesService> _userProfilesService;
    std::shared_ptr<Velmora::ICategoryService> _categoryService;
    std::shared_ptr<Velmora::IGamesService> _gamesService;
    std::shared_ptr<Velmora::IRateUsService> _rateUsService;
    std::shared_ptr<Velmora::ISceneLoader> _sceneLoader;
    std::shared_ptr<Velmora::ILocalGameCacheService> _localGameCache;
    bool _listensToLoader = false;
    std::optional<Velmora::GamePageData> _gamePageData;
    std::vector<Velmora::GameData> _gameIDs;
    Velmora::RecycledGameCells _cells;
};

} // namespace UI::MainMenu::NewNavigation
