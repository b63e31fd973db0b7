#pragma once
#include "shell/accounts/ApiResult.h"
#include "shell/userdata/IUserProfilesService.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Velmora {

class IApiProfileService;
class IInternetManager;
class IMaintenanceMode;
class ILocalStorageService;
class IUserAccountService;
class SaveUserData;

// The child profiles of the device (signed out or offline) or of the signed-in account, and the
// selected one. Loads the saved profiles through the user data store at start.
class UserProfilesService final : public IUserProfilesService, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Contracts<IUserProfilesService, engine::di::IInitializable>;
    using Dependencies = engine::di::Deps<engine::di::Optional<IApiProfileService>, IUserAccountService, SaveUserData,
                                          engine::di::Optional<IInternetManager>, engine::di::Optional<IMaintenanceMode>,
                                          ILocalStorageService>;

    static constexpr const char* SelectedProfileKey = "SelectUDIDUserProfile";
    static constexpr const char* ProfilesLimitMessage =
        "Oops, you already have 3 child profiles. You need to delete one of them to create a new one. Be careful! "
        "The progress of deleted profiles will be lost.";

    UserProfilesService(std::shared_ptr<IApiProfileService> apiProfileService,
                        std::shared_ptr<IUserAccountService> userAccountService, std::shared_ptr<SaveUserData> saveUserData,
                        std::shared_ptr<IInternetManager> internetManager, std::shared_ptr<IMaintenanceMode> maintenanceMode,
                        std::shared_ptr<ILocalStorageService> localStorageService);
    ~UserProfilesService() override;

    void Initialize() override { Load(); }

    std::shared_ptr<Profile> Current() const override { return _current; }
    const std::vector<std::shared_ptr<Profile>>& Profiles() const override { return _profiles; }
    bool IsLocalMode() const override;
    engine::Task<bool> CreateProfileAsync(std::string name, std::string birthday, std::string avatar) override;
    engine::Task<bool> TryMigrateLocalProfilesAsync() override;
    engine::Task<bool> UpdateProfileAsync(std::string uuid, std::string name, std::string birthday,
                                          std::string avatar) override;
    engine::Task<bool> DeleteProfileAsync(std::string uuid) override;
    engine::Task<bool> DownloadProfilesAsync() override;
    ProfileStats GetStats(const std::string& uuid) override;
    void LoadProfiles(const std::optional<std::vector<Profile>>& profiles) override;
    void MigrateProfilesToLocal() override;
    void AddProfile(std::shared_ptr<Profile> profile) override;
    void SelectProfile(const std::string& uuid) override;
    void ClearLocalProfiles() override;
    void Load() override;
    void Save() override;
    bool IsStandIn() const override { return _standIn; }

    void SetOnboardingProfile(const Profile& profile);
    void SelectProfile(const std::shared_ptr<Profile>& profile, bool dontSaveToLocalData);

private:
    // Signed in but offline: a change made now would only reach the device.
    bool IsSignedInOffline() const;
    // Shows the no-internet dialog and gives true while signed in but offline.
    engine::Task<bool> RefuseWhileSignedInOffline();
    template <class T>
    engine::Task<std::pair<bool, std::optional<GenericResponse<T>>>> SendRequest(engine::Task<ApiResult<T>> request,
                                                                                 std::string errorTitle);
    std::shared_ptr<Profile> Find(const std::string& uuid) const;
    // The parent acts on the list shown: a list standing in takes up the saved children it hid.
    void EndStandIn();

    std::shared_ptr<IApiProfileService> _apiProfileService;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<Profile> _current;
    std::vector<std::shared_ptr<Profile>> _profiles;
    // The list was not loaded from the saved record nor from the account, nor changed by the
    // parent: it is shown, never written (see IsStandIn).
    bool _standIn = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

namespace UserDataExtensions {
// A listed profile carries exactly this name.
bool GetDoesTheSelectedNameExist(const IUserProfilesService* userProfilesService, const std::string& name);
} // namespace UserDataExtensions

} // namespace Velmora
