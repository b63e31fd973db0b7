/*
 * Declares the tab that lists the profiles and shows the chosen one's progress. Scene references
 * are listed in Fields, services come through Inject, and the rows made at run time are kept in
 * two lists of Refs. OnSelectProfile is the entry for a selection and hands over to
 * SelectProfileRoutine. The flags _started and _topicsShown, with _topicsUuid, let a later
 * OnEnable tell whether a new selection is needed.
 */
#pragma once
#include "shell/accounts/ApiResult.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
class ToggleGroup;
class Transform;
} // namespace engine

class AppSettings;

namespace Velmora {
class AvatarDatabase;
class GamesBarDatabase;
class IApiProfileService;
class IGamesDatabase;
class IInternetManager;
class ILocalStorageService;
class IMaintenanceMode;
class IScreenBlocker;
class IUserAccountService;
class IUserProfilesService;
class SaveUserData;
struct GameData;
struct Profile;
} // namespace Velmora

namespace Velmora::Parents {

class TabProfiles;
class UIViewProgressTopic;
class UIViewUser;

// The profiles list with one progress row per menu topic and, signed in, the chosen child's
// five most played games from the server's statistics.
class TabProfilesMain : public engine::Behaviour, public engine::di::IInjectable {
public:
    // The routine passes this one tag both when adding and when removing its show request, so the
    // two calls belong together.
    static constexpr const char* s_blockTag = "TabProfilesMain.OnSelectProfile";
    static constexpr const char* s_maintenanceTag = "TabProfilesMain";
    static constexpr const char* s_learningPathLabel = "Learning Path";
    static constexpr size_t FavoriteCount = 5;

    engine::Ref<engine::Transform> usersConteiner;
    engine::Ref<UIViewUser> userBlueprint;
    engine::Ref<engine::SceneObject> buttonAddUser;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> topicsConteiner;
    engine::Ref<UIViewProgressTopic> topicBlueprint;
    engine::Ref<engine::SceneObject> panelGameFavorite;
    engine::Ref<engine::Transform> gameFavoriteConteiner;
    // An item whose own picture is the game's icon.
    engine::Ref<engine::Image> gameFavoriteBlueprint;
    engine::Ref<TabProfiles> _tabProfiles;
    engine::Ref<engine::SceneObject> _blockerLoading;
    engine::Ref<engine::ToggleGroup> avatarToggleGroup;

    std::shared_ptr<IApiProfileService> _apiProfileService;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<AvatarDatabase> _avatarDatabase;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<GamesBarDatabase> _gamesBarDatabase;
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<IUserAccountService> _userAccountService;

    std::vector<engine::Ref<UIViewProgressTopic>> _topicsItems;
    // Rows of the latest build, in the order of the service's profile list. GetSelectProfile
    // searches only these, so a row of an earlier build that still waits for its destruction
    // cannot be the answer.
    std::vector<engine::Ref<UIViewUser>> _listInstanceItems;
    // Goes up once the statistics and the reload have both succeeded; from then on a selection
    // that agrees with the toggles may use cached data.
    bool _isProfilesDataUpdated = false;
    // Whose counts the topic rows show (none shown yet: the rows read "...").
    bool _topicsShown = false;
    // Has a meaning only while _topicsShown is true. An empty value then stands for a profile
    // without an id, which is why the separate flag is needed.
    std::optional<std::string> _topicsUuid;
    bool _started = false;

    void Inject(engine::di::Container& container) override;
    void Reset();
    void OnSelectProfile(std::string udid);
    // Has to be started on a living component; after its waits it tests a Ref before touching
    // members, so the component may be destroyed while it runs.
    engine::Task<> SelectProfileRoutine(std::string udid);
    void UserItemOnSelected(UIViewUser* item);
    std::shared_ptr<Profile> GetSelectProfile() const;
    void LoadIcon(const GameData& gameData, engine::Image* image);
    void InitTopics();
    // Fills the topic rows with the shown child's counts, as its menu shows them.
    void ShowTopics(const std::shared_ptr<Profile>& shown);

    const char* TypeName() const override { return "TabProfilesMain"; }
    // The strings repeat the member names to the letter, "Conteiner" included. Changing a string
    // changes the name under which a visitor finds the reference.
    template <class V>
    void Fields(V& v)
    {
        v("usersConteiner", usersConteiner)("userBlueprint", userBlueprint)("buttonAddUser", buttonAddUser)(
            "canvasGroup", canvasGroup)("topicsConteiner", topicsConteiner)("topicBlueprint", topicBlueprint)(
            "panelGameFavorite", panelGameFavorite)("gameFavoriteConteiner", gameFavoriteConteiner)(
            "gameFavoriteBlueprint", gameFavoriteBlueprint)("_tabProfiles", _tabProfiles)("_blockerLoading",
                                                                                         _blockerLoading)(
            "avatarToggleGroup", avatarToggleGroup);
    }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void BuildProfileList();
    // The rows as before any child's counts: "...".
    void ClearTopics();
    void ShowFavorites(const std::string& uuid, const ProfileStats& stats);
};

} // namespace Velmora::Parents
