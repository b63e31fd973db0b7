/*
 * Runs a whole registration as one coroutine: connection check, field check, request, then the
 * answer. Success moves local data into the account, shows a message, and only then raises the
 * completed event and runs the callback. A refusal that came with an answer is sorted by its
 * status code, while a request that got no answer ends in a general message. Dialogs are awaited,
 * so the returned task finishes after them.
 */
#include "shell/login/RegistrationService.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiAuthorizationService.h"
#include "shell/accounts/ILocalStorageService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/login/LoginResponseLog.h"
#include "shell/login/LoginService.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/services/dialogs/INativeDialogService.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/core/Log.h"

namespace Velmora::Authorization {

using Native::NativeDialogUtils;

RegistrationService::RegistrationService(std::shared_ptr<IApiAuthorizationService> apiAuthorizationService,
                                         std::shared_ptr<ILocalStorageService> localStorageService,
                                         std::shared_ptr<IInternetManager> internetManager,
                                         std::shared_ptr<Analytics::IEventsCustom> analyticsCustom,
                                         std::shared_ptr<IMaintenanceMode> maintenanceMode,
                                         std::shared_ptr<Native::INativeDialogService> nativeDialogService,
                                         std::shared_ptr<IUserProfilesService> userProfilesService,
                                         std::shared_ptr<IUserAccountService> userAccountService,
                                         std::shared_ptr<SaveUserData> saveUserData)
    : _apiAuthorizationService(std::move(apiAuthorizationService)),
      _localStorageService(std::move(localStorageService)), _internetManager(std::move(internetManager)),
      _analyticsCustom(std::move(analyticsCustom)), _maintenanceMode(std::move(maintenanceMode)),
      _nativeDialogService(std::move(nativeDialogService)), _userProfilesService(std::move(userProfilesService)),
      _userAccountService(std::move(userAccountService)), _saveUserData(std::move(saveUserData))
{
}

// Strings and callbacks are taken by value because the coroutine frame has to own them across its
// awaits; references could outlive the caller's objects.
engine::Task<bool> RegistrationService::RegisterAsync(std::string email, std::string password,
                                                      std::function<void()> successCallback,
                                                      std::function<void()> failedCallback)
{
    // Offline is settled before the fields are looked at, so no validation event is raised and
    // neither callback runs.
    if (!_internetManager->IsInternetWorking()) {
        auto shown = _nativeDialogService->ShowMessageAsync("", NativeDialogUtils::s_noInternetMessage, "OK");
        co_await shown;
        co_return false;
    }
    // The two lambdas turn the checker's messages into this service's events. A failed check ends
    // here, before anything is sent.
    const bool valid = LoginService::CheckFields(
        email, password, [this](const std::string& m) { _emailValidationErrorOccured.Raise(m); },
        [this](const std::string& m) { _passwordValidationErrorOccured.Raise(m); });
    if (!valid) co_return false;

    engine::Log::Info("[RegistrationService] start registration");
    auto request = _apiAuthorizationService->RegisterAsync(email, password);
    auto answer = co_await request;
    // The response is optional, and so is the error text inside it; both fall back to an empty
    // string so that logging works without an answer.
    const std::string status = answer.response ? std::to_string(answer.response->status) : std::string();
    const std::string error = answer.response ? answer.response->error.value_or("") : std::string();
    engine::Log::Info("[RegistrationService] result: " + std::string(answer.success ? "True" : "False") +
                      ". Status: " + status + ". Error: " + error);
    if (answer.response) LoginResponseLog::Write(*answer.response);

    if (answer.success) {
        _analyticsCustom->LogEvent("registration_completed");
        // Stays empty when the answer carries no data, and is handed on in that form.
        std::optional<std::string> uuid;
        if (answer.response && answer.response->data) uuid = answer.response->data->uuid;
        // The id is set first, so that the migration and the upload below both run with the new
        // account's id in place.
        _userAccountService->SetUUID(uuid);
        auto migrate = _userProfilesService->TryMigrateLocalProfilesAsync();
        co_await migrate;
        // Current() is read only after the migration has finished, so the progress sent belongs to
        // the profile that is current by then.
        auto send = _saveUserData->SendCompleteLocalProgress(_userProfilesService->Current());
        co_await send;
        auto shown = _nativeDialogService->ShowMessageAsync("Registration", s_success, "OK");
        co_await shown;
        // Listeners hear of the registration before the caller's callback runs, and both wait for
        // the success dialog.
        _registrationCompleted.Raise();
        if (successCallback) successCallback();
        co_return true;
    }
    if (answer.response) {
        engine::Log::Info("[RegistrationService] result: 183 :" + status);
        const int code = answer.response->status;
        // Only a yes to the question goes further: the in-progress entry is removed first, so it
        // is already gone when the callback and then the sign-in listeners run. Cancel just ends
        // with false.
        if (code == ErrorCodes::EmailAlreadyInUse) {
            auto question = NativeDialogUtils::ShowDialogAsync("Error", s_emailTaken, "Sign In", "Cancel");
            if (co_await question) {
                auto removal = _localStorageService->RemoveItem(s_registerInProgressKey);
                co_await removal;
                if (failedCallback) failedCallback();
                _loginRequested.Raise();
            }
        } else if (code == ErrorCodes::ServiceDownForMaintenance) {
            // Maintenance mode takes over from here, so this branch shows no dialog of its own.
            _maintenanceMode->AddEnableRequest(s_maintenanceTag);
        } else {
            auto shown = _nativeDialogService->ShowMessageAsync("Error", error, "OK");
            co_await shown;
        }
        co_return false;
    }
    // Reached only when the request failed and brought no answer, so there is no server text to
    // show.
    auto shown = _nativeDialogService->ShowMessageAsync("", NativeDialogUtils::s_unexpectedError, "OK");
    co_await shown;
    if (failedCallback) failedCallback();
    co_return false;
}

} // namespace Velmora::Authorization
