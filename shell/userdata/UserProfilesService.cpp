#include "shell/userdata/UserProfilesService.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiProfileService.h"
#include "shell/accounts/ILocalStorageService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Velmora {

namespace {
constexpr const char* s_profilesMaintenanceTag = "UserProfilesService";

std::shared_ptr<Profile> MakeChildProfile(std::optional<std::string> uuid, const std::string& name,
                                          const std::string& birthday, const std::string& avatar)
{
    auto profile = std::make_shared<Profile>();
    profile->uuid = std::move(uuid);
    profile->name = name;
    profile->birthdate = birthday;
    profile->avatar = avatar;
    return profile;
}
} // namespace

UserProfilesService::UserProfilesService(std::shared_ptr<IApiProfileService> apiProfileService,
                                         std::shared_ptr<IUserAccountService> userAccountService,
                                         std::shared_ptr<SaveUserData> saveUserData,
                                         std::shared_ptr<IInternetManager> internetManager,
                                         std::shared_ptr<IMaintenanceMode> maintenanceMode,
                                         std::shared_ptr<ILocalStorageService> localStorageService)
    : _apiProfileService(std::move(apiProfileService)),
      _userAccountService(std::move(userAccountService)),
      _saveUserData(std::move(saveUserData)),
      _internetManager(std::move(internetManager)),
      _maintenanceMode(std::move(maintenanceMode)),
      _localStorageService(std::move(localStorageService))
{
    _saveUserData->SetProfilesService(this);
}

UserProfilesService::~UserProfilesService()
{
    *_alive = false;
    _saveUserData->SetProfilesService(nullptr);
}

bool UserProfilesService::IsLocalMode() const
{
    const bool online = _internetManager && _internetManager->IsInternetWorking();
    return !online || !_userAccountService->IsLoggedIn() || !_apiProfileService;
}

bool UserProfilesService::IsSignedInOffline() const
{
    return _userAccountService->IsLoggedIn() && !(_internetManager && _internetManager->IsInternetWorking());
}

engine::Task<bool> UserProfilesService::RefuseWhileSignedInOffline()
{
    if (!IsSignedInOffline()) co_return false;
    // A change made now would reach the device only: a device-made profile would end up in the
    // account's list with an id the server never saw.
    auto dialog = Native::NativeDialogUtils::ShowNoInternetDialogAsync();
    co_await dialog;
    co_return true;
}

std::shared_ptr<Profile> UserProfilesService::Find(const std::string& uuid) const
{
    for (auto it = _profiles.rbegin(); it != _profiles.rend(); ++it)
        if ((*it)->uuid == uuid) return *it;
    return nullptr;
}

template <class T>
engine::Task<std::pair<bool, std::optional<GenericResponse<T>>>> UserProfilesService::SendRequest(
    engine::Task<ApiResult<T>> request, std::string errorTitle)
{
    using Result = std::pair<bool, std::optional<GenericResponse<T>>>;
    auto maintenance = _maintenanceMode;
    ApiResult<T> answer = co_await request;
    if (answer.success) co_return Result(true, std::move(answer.response));
    if (!answer.response) {
        auto dialog = Native::NativeDialogUtils::ShowUnexpectedErrorDialogAsync(true);
        co_await dialog;
        co_return Result(false, std::nullopt);
    }
    if (answer.response->status == ErrorCodes::ServiceDownForMaintenance) {
        if (maintenance) maintenance->AddEnableRequest(s_profilesMaintenanceTag);
        co_return Result(false, std::nullopt);
    }
    // The caller decides what the limit answer shows.
    if (answer.response->status == ErrorCodes::ProfilesLimitExceeded) co_return Result(false, std::move(answer.response));
    auto dialog = Native::NativeDialogUtils::ShowDialogAsync(errorTitle, answer.response->error.value_or(std::string()),
                                                             Native::NativeDialogUtils::s_OK);
    co_await dialog;
    co_return Result(false, std::nullopt);
}

// ---------------------------------------------------------------- selection and lists

void UserProfilesService::SelectProfile(const std::shared_ptr<Profile>& profile, bool dontSaveToLocalData)
{
    const std::string uuid = profile ? profile->uuid.value_or(std::string()) : std::string();
    // A child standing in is selected in memory only: the saved and the remembered selection
    // stay the device's until the account's list or the parent's choice replaces them.
    if (!_standIn) {
        if (!dontSaveToLocalData) _saveUserData->SelectProfile(uuid);
        if (!uuid.empty()) _localStorageService->SetItem(SelectedProfileKey, uuid).Forget();
    }
    _current = profile;
}

void UserProfilesService::SelectProfile(const std::string& uuid)
{
    auto profile = Find(uuid);
    if (!profile) return;
    // The child already shown selected again (a screen opening on it) is no choice; another
    // one is the parent's, and with it the list is theirs.
    if (!_current || _current->uuid != profile->uuid) EndStandIn();
    SelectProfile(profile, false);
}

void UserProfilesService::EndStandIn()
{
    if (!_standIn) return;
    _standIn = false;
    // The saved children were only hidden: the parent's act applies to them as well, so the
    // ones it does not touch stay saved. A shown child also saved takes the saved one's record
    // (its progress is there) and stays the object the parent acts on.
    std::vector<std::shared_ptr<Profile>> merged;
    for (const auto& saved : _saveUserData->GetLocalData().profiles) {
        const auto shown = saved.uuid ? Find(*saved.uuid) : nullptr;
        if (shown) *shown = saved;
        merged.push_back(shown ? shown : std::make_shared<Profile>(saved));
    }
    for (const auto& profile : _profiles)
        if (profile && std::find(merged.begin(), merged.end(), profile) == merged.end()) merged.push_back(profile);
    _profiles = std::move(merged);
    // The stand-in's selection was shown only: the saved one is the device's again.
    const std::string& selected = _saveUserData->GetLocalData().profileUuid;
    for (const auto& profile : _profiles)
        if (!selected.empty() && profile->uuid == selected) _current = profile;
}

void UserProfilesService::Load()
{
    _profiles.clear();
    auto loaded = _saveUserData->Load(_current, {});
    _standIn = loaded.standsIn;
    for (auto& profile : loaded.loadedProfiles) _profiles.push_back(std::move(profile));
    std::shared_ptr<Profile> target;
    for (const auto& profile : _profiles)
        if (profile->uuid.value_or(std::string()) == loaded.loadedUuid) {
            target = profile;
            break;
        }
    if (!target && !_profiles.empty()) target = _profiles.front();
    if (target && !loaded.loadedUuid.empty()) SelectProfile(target, true);
    else engine::Log::Warning("targetProfile is null");
}

void UserProfilesService::LoadProfiles(const std::optional<std::vector<Profile>>& profiles)
{
    if (!profiles) return;
    _standIn = false;
    _profiles.clear();
    for (const auto& profile : *profiles) _profiles.push_back(std::make_shared<Profile>(profile));
    // The store answers at once, so the selection is in place before this returns.
    auto read = _localStorageService->GetItem<std::string>(SelectedProfileKey, std::string());
    const std::string remembered = read.IsCompletedSuccessfully() ? read.Result() : std::string();
    std::shared_ptr<Profile> target;
    for (const auto& profile : _profiles)
        if (!remembered.empty() && profile->uuid == remembered) target = profile;
    if (!target && !_profiles.empty()) target = _profiles.front();
    if (target) SelectProfile(target, true);
}

void UserProfilesService::MigrateProfilesToLocal()
{
    // A list standing in for the saved one (the onboarding's child before any sign-in, or a list
    // the account has not sent yet) is not written over the device's children.
    if (!_current || _standIn) return;
    _saveUserData->MigrateProfilesToLocal(_current, _profiles);
}

void UserProfilesService::Save() { MigrateProfilesToLocal(); }

void UserProfilesService::ClearLocalProfiles()
{
    _current = nullptr;
    _profiles.clear();
    MigrateProfilesToLocal();
}

void UserProfilesService::AddProfile(std::shared_ptr<Profile> profile) { _profiles.push_back(std::move(profile)); }

void UserProfilesService::SetOnboardingProfile(const Profile& profile) { _saveUserData->UpdateOnboardingProfile(profile); }

ProfileStats UserProfilesService::GetStats(const std::string&)
{
    throw std::logic_error("UserProfilesService.GetStats is not implemented: the statistics come from the profiles endpoint");
}

// ---------------------------------------------------------------- changes

engine::Task<bool> UserProfilesService::CreateProfileAsync(std::string name, std::string birthday, std::string avatar)
{
    auto alive = _alive;
    auto refusal = RefuseWhileSignedInOffline();
    if (co_await refusal) co_return false;
    if (IsLocalMode()) {
        // The parent's own change: the list shown is theirs from now on.
        EndStandIn();
        auto profile = MakeChildProfile(engine::Guid::NewV4(), name, birthday, avatar);
        _current = profile;
        _profiles.push_back(profile);
        SelectProfile(profile, false);
        MigrateProfilesToLocal();
        co_return true;
    }
    auto request = SendRequest(_apiProfileService->CreateProfileAsync(name, birthday, avatar), "Error");
    auto [accepted, response] = co_await request;
    if (!*alive) co_return false;
    if (accepted) {
        _profiles.push_back(
            MakeChildProfile(response && response->data ? response->data->uuid : std::nullopt, name, birthday, avatar));
        SelectProfile(_current, false);
        auto remote = _saveUserData->LoadRemote(true);
        auto [ok, error] = co_await remote;
        if (!*alive) co_return true;
        if (!ok) {
            auto dialog = Native::NativeDialogUtils::ShowDialogAsync("", error.value_or(std::string()),
                                                                     Native::NativeDialogUtils::s_OK);
            co_await dialog;
        }
        co_return true;
    }
    if (response && response->status == ErrorCodes::ProfilesLimitExceeded) {
        Native::NativeDialogUtils::ShowDialogAsync("", ProfilesLimitMessage, Native::NativeDialogUtils::s_OK).Forget();
        // Nothing was created.
        co_return false;
    }
    co_return false;
}

engine::Task<bool> UserProfilesService::UpdateProfileAsync(std::string uuid, std::string name, std::string birthday,
                                                           std::string avatar)
{
    auto alive = _alive;
    auto profile = Find(uuid);
    if (!profile) throw std::out_of_range("no child profile " + uuid);
    auto refusal = RefuseWhileSignedInOffline();
    if (co_await refusal) co_return false;
    if (!IsLocalMode()) {
        auto request = SendRequest(_apiProfileService->UpdateProfileAsync(uuid, name, birthday, avatar), "Error");
        auto [accepted, response] = co_await request;
        if (!*alive || !accepted) co_return false;
    }
    EndStandIn();
    profile->name = name;
    profile->birthdate = birthday;
    profile->avatar = avatar;
    // The onboarding's child is shown from its own copy at the next start while nobody is
    // signed in: the edit goes there too.
    if (const auto onboarding = _saveUserData->GetOnboardingProfile(); onboarding && onboarding->uuid == profile->uuid)
        _saveUserData->UpdateOnboardingProfile(*profile);
    MigrateProfilesToLocal();
    co_return true;
}

engine::Task<bool> UserProfilesService::DeleteProfileAsync(std::string uuid)
{
    auto alive = _alive;
    auto refusal = RefuseWhileSignedInOffline();
    if (co_await refusal) co_return false;
    if (IsLocalMode()) {
        auto removed = Find(uuid);
        if (!removed) co_return true;
        EndStandIn();
        _profiles.erase(std::find(_profiles.begin(), _profiles.end(), removed));
        // The selection must not stay on a profile that is gone, nor the saved list bring it back.
        if (_current == removed) SelectProfile(_profiles.empty() ? nullptr : _profiles.front(), false);
        MigrateProfilesToLocal();
        co_return true;
    }
    auto request = SendRequest(_apiProfileService->DeleteProfileAsync(uuid), "Delete profile error");
    auto [accepted, response] = co_await request;
    if (!*alive || !accepted) co_return false;
    const auto wasCurrent = _current;
    ClearLocalProfiles();
    // What is left is the account's list.
    _standIn = false;
    if (response && response->data)
        for (const auto& profile : *response->data) _profiles.push_back(std::make_shared<Profile>(profile));
    if (wasCurrent && wasCurrent->uuid == uuid) {
        if (!_profiles.empty()) SelectProfile(_profiles.front(), false);
    } else if (wasCurrent) {
        // The profile that was selected is still in the account's list: keep it selected.
        for (const auto& profile : _profiles)
            if (profile->uuid == wasCurrent->uuid) SelectProfile(profile, false);
    }
    co_return true;
}

engine::Task<bool> UserProfilesService::DownloadProfilesAsync()
{
    auto alive = _alive;
    if (IsLocalMode()) co_return false;
    auto request = SendRequest(_apiProfileService->GetProfileAsync(), "Get profile error");
    auto [accepted, response] = co_await request;
    if (!*alive || !accepted) co_return false;
    LoadProfiles(response ? response->data : std::nullopt);
    co_return true;
}

engine::Task<bool> UserProfilesService::TryMigrateLocalProfilesAsync()
{
    auto alive = _alive;
    auto copy = _profiles;
    _profiles.clear();
    bool result = true;
    for (const auto& profile : copy) {
        ApiResult<Profile> answer;
        if (_apiProfileService) {
            auto create = _apiProfileService->CreateProfileAsync(profile->name.value_or(std::string()),
                                                                 profile->birthdate.value_or(std::string()),
                                                                 profile->avatar.value_or(std::string()));
            answer = co_await create;
            if (!*alive) co_return false;
        }
        if (answer.success && answer.response && answer.response->data) {
            profile->uuid = answer.response->data->uuid;
        } else {
            // Kept on the device under its own id rather than lost; the caller learns of it.
            result = false;
        }
        _profiles.push_back(profile);
    }
    // The device's children are the new account's now.
    _standIn = false;
    co_return result;
}

namespace UserDataExtensions {

bool GetDoesTheSelectedNameExist(const IUserProfilesService* userProfilesService, const std::string& name)
{
    if (!userProfilesService) return false;
    for (const auto& profile : userProfilesService->Profiles())
        if (profile && profile->name == name) return true;
    return false;
}

} // namespace UserDataExtensions

} // namespace Velmora
