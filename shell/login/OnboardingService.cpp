#include "shell/login/OnboardingService.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/login/ILoginService.h"
#include "shell/rest/RestLogMasking.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/accounts/onboarding/AgeRangeData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Velmora::Authorization {

OnboardingService::OnboardingService(std::shared_ptr<ILoginService> loginService,
                                     std::shared_ptr<ILocalStorageService> localStorageService,
                                     std::shared_ptr<IUserProfilesService> userProfilesService,
                                     std::shared_ptr<IUserAccountService> userAccountService,
                                     std::shared_ptr<SaveUserData> saveUserData)
    : _loginService(std::move(loginService)), _localStorageService(std::move(localStorageService)),
      _userProfilesService(std::move(userProfilesService)), _userAccountService(std::move(userAccountService)),
      _saveUserData(std::move(saveUserData))
{
    StartUp().Forget();
}

OnboardingService::~OnboardingService()
{
    *_alive = false;
    Dispose();
}

std::string OnboardingService::DefaultBirthdate(std::chrono::sys_days today) { return AgeRangeData{}.ToBirthday(today); }

engine::Task<> OnboardingService::StartUp()
{
    auto alive = _alive;
    auto read = _localStorageService->GetItem<bool>(s_completedKey, false);
    const bool completed = co_await read;
    if (!*alive) co_return;
    _isOnboardingCompleted = completed;
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    if (!_profile) {
        _madeUp = true;
        _profile = std::make_shared<Profile>();
        _profile->uuid = s_defaultUuid;
        _profile->name = s_defaultName;
        _profile->birthdate = DefaultBirthdate(today);
        _profile->avatar = s_defaultAvatar;
    }
    if (!_saveUserData->IsOnboardingProfileIsNull()) {
        if (auto stored = _saveUserData->GetOnboardingProfile()) {
            _profile = std::make_shared<Profile>(*stored);
            _madeUp = false;
        }
    }
    // The device's own list may hold this profile already (read from the same save file): that
    // object is the onboarding profile then, so the list never holds it twice.
    if (!_userAccountService->IsLoggedIn())
        for (const auto& listed : _userProfilesService->Profiles())
            if (listed && listed->uuid && listed->uuid == _profile->uuid) {
                *listed = *_profile;
                _profile = listed;
                break;
            }
    ApplyProfile();
    _isInitialized = true;
}

bool OnboardingService::IsOnboardingRequired() const
{
    if (_isOnboardingCompleted) return false;
    const auto& profiles = _userProfilesService->Profiles();
    if (profiles.empty()) return true;
    return profiles.size() == 1 && _profile && profiles.front() == _profile;
}

void OnboardingService::ApplyProfile()
{
    // A child's name stays out of the log, as in the REST lines.
    engine::Log::Info(std::string("[OnboardingService] apply profile ") + Rest::RestLogMasking::Stripped);
    if (_madeUp) {
        // A default nobody chose is not saved as the device's child: the save file may hold a
        // child of an account (signed in on an earlier run, not yet again on this one), and the
        // made-up one would take its place there at the next start. It stands in for the display
        // only while the device has no child at all.
        if (!_userAccountService->IsLoggedIn() && _userProfilesService->Profiles().empty()) {
            _userProfilesService->AddProfile(_profile);
            _userProfilesService->SelectProfile(_profile->uuid.value_or(""));
        }
        return;
    }
    if (!_userAccountService->IsLoggedIn()) {
        const auto& profiles = _userProfilesService->Profiles();
        if (std::find(profiles.begin(), profiles.end(), _profile) == profiles.end())
            _userProfilesService->AddProfile(_profile);
        _userProfilesService->SelectProfile(_profile->uuid.value_or(""));
    }
    _saveUserData->UpdateOnboardingProfile(*_profile);
}

void OnboardingService::StoreCompleted(bool value)
{
    // Not awaited: the store answers at once, and a failed write only shows at the next start.
    _localStorageService->SetItem(s_completedKey, value).Forget();
}

void OnboardingService::Start()
{
    Reset();
    _userProfilesService->ClearLocalProfiles();
    if (!_listening) {
        _loginService->OnLoginSucceeded().Add(this, &OnboardingService::OnLoginSucceeded);
        _listening = true;
    }
    _onStarted.Raise();
    NextStep();
}

void OnboardingService::NextStep()
{
    ++_stepIndex;
    if (_stepIndex >= int(_steps.size())) {
        Complete();
        return;
    }
    _onStepStarted.Raise(_steps[size_t(_stepIndex)]);
}

void OnboardingService::PreviousStep()
{
    --_stepIndex;
    if (_stepIndex < 0) {
        _onPreviousStatesExceeded.Raise();
        return;
    }
    _onStepStarted.Raise(_steps[size_t(_stepIndex)]);
}

void OnboardingService::Complete()
{
    // Through the questions (or a sign-in made from them) the profile is the parent's choice.
    _madeUp = false;
    StoreCompleted(true);
    ApplyProfile();
    _onCompleted.Raise();
}

void OnboardingService::Reset()
{
    _stepIndex = -1;
    StoreCompleted(false);
}

void OnboardingService::OnLoginSucceeded(const LoginRegisterResponse&, const std::vector<Device>&) { Complete(); }

void OnboardingService::Dispose()
{
    if (!_listening) return;
    _loginService->OnLoginSucceeded().Remove(this, &OnboardingService::OnLoginSucceeded);
    _listening = false;
}

} // namespace Velmora::Authorization
