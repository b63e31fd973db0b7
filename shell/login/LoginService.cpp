/*
 * Runs sign-in and sign-out as coroutines whose result is true only after complete success.
 * Sign-in waits for the REST service, checks the connection, validates typed fields when there is
 * no token, sends one request and branches on the status in the answer. The details of an outcome
 * travel by alert, maintenance request or event, and the returned bool only tells the caller
 * whether it worked. Account data is loaded before success is announced, so the order of those
 * steps matters.
 */
#include "shell/login/LoginService.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiUserService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/login/LoginResponseLog.h"
#include "shell/rest/RestApiService.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/utils/Validator.h"

#include "engine/async/Delay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/INativeDialogs.h"

namespace Velmora::Authorization {

using Native::NativeDialogUtils;

LoginService::LoginService(std::shared_ptr<IApiAuthorizationService> apiAuthorizationService,
                           std::shared_ptr<IApiUserService> apiUserService,
                           std::shared_ptr<IUserProfilesService> userProfilesService,
                           std::shared_ptr<IUserAccountService> userAccountService,
                           std::shared_ptr<SaveUserData> saveUserData,
                           std::shared_ptr<Rest::RestApiService> restApiService,
                           std::shared_ptr<IInternetManager> internetManager,
                           std::shared_ptr<IMaintenanceMode> maintenanceMode,
                           std::shared_ptr<Analytics::IEventsCustom> analyticsCustom)
    : _apiAuthorizationService(std::move(apiAuthorizationService)), _apiUserService(std::move(apiUserService)),
      _userProfilesService(std::move(userProfilesService)), _userAccountService(std::move(userAccountService)),
      _saveUserData(std::move(saveUserData)), _restApiService(std::move(restApiService)),
      _internetManager(std::move(internetManager)), _maintenanceMode(std::move(maintenanceMode)),
      _analyticsCustom(std::move(analyticsCustom))
{
}

bool LoginService::IsLoggedIn() const { return _userAccountService->IsLoggedIn(); }

// Reports through callbacks and touches no instance state, so other code can run the same checks
// without a service object. Both callbacks are called without a test and must be set.
bool LoginService::CheckFields(const std::string& email, const std::string& password,
                               const std::function<void(const std::string&)>& onEmailError,
                               const std::function<void(const std::string&)>& onPasswordError)
{
    bool valid = true;
    if (email.empty() || !Validator::IsValidEmailAddress(email)) {
        onEmailError(s_emailError);
        valid = false;
    }
    // Counted in 16-bit text units, as the server counts.
    if (password.empty() || StringExtensions::Utf16Length(password) < s_minPasswordLength) {
        onPasswordError(s_passwordError);
        valid = false;
    }
    return valid;
}

bool LoginService::Validate(const LoginData& loginData)
{
    // Routes the two messages to the validation events, from which the current screen's state can
    // show them beside the fields.
    return CheckFields(
        loginData.Email, loginData.Password, [this](const std::string& m) { _onEmailValidationError.Raise(m); },
        [this](const std::string& m) { _onPasswordValidationError.Raise(m); });
}

engine::Task<bool> LoginService::Login(DeviceIds deviceIdsToDisconnect, std::string authToken, bool sendEvent)
{
    LoginData data;
    data.AuthToken = std::move(authToken);
    // Wraps the token in otherwise blank login data, so both overloads share one implementation.
    return Login(std::move(deviceIdsToDisconnect), std::move(data), sendEvent);
}

engine::Task<bool> LoginService::Login(DeviceIds deviceIdsToDisconnect, LoginData loginData, bool sendEvent)
{
    // The REST service is an optional dependency: without it there is nothing to wait for. The
    // local copy keeps the service alive while the loop gives up control between checks.
    if (_restApiService && !_restApiService->IsReady()) {
        auto rest = _restApiService;
        while (!rest->IsReady()) co_await engine::Tasks::Yield();
    }
    if (!_internetManager->IsInternetWorking()) {
        co_await NativeDialogUtils::ShowNoInternetDialogAsync();
        co_return false;
    }
    // A token takes priority over e-mail and password, and a token sign-in skips the field checks.
    const bool withToken = !loginData.AuthToken.empty();
    // The validation events have already carried the messages, so no alert is shown.
    if (!withToken && !Validate(loginData)) co_return false;

    LoginResult result;
    if (engine::Application::IsQuitRequested()) {
        // The app is closing: nothing is sent and no alert is left behind.
        engine::Log::Error(std::string("[LoginService] ") + s_notPlaying);
        co_return false;
    }
    if (withToken) {
        auto request = _apiAuthorizationService->LoginWithTokenAsync(loginData.AuthToken, deviceIdsToDisconnect, false);
        result = co_await request;
    } else {
        auto request = _apiAuthorizationService->LoginAsync(loginData.Email, loginData.Password, deviceIdsToDisconnect);
        result = co_await request;
    }
    // An answer with no part at all is replaced by a made-up one with status -1 and a plain
    // message, so the code below has a status and a text to work with. If login data or devices
    // did arrive without a response, nothing is made up and the next check shows the
    // unexpected-error alert.
    if (!result.response && !result.loginData && !result.devices)
        result.response = GenericResponse<JsonObject>{-1, std::string(s_loginFailed), std::nullopt};
    // Logged before the status is looked at, so refused sign-ins that carry login data are logged
    // too.
    if (result.loginData) LogLoginRegisterResponse(*result.loginData);
    if (!result.response) {
        auto alert = NativeDialogUtils::ShowDialogAsync(s_unexpectedError, NativeDialogUtils::s_OK);
        co_await alert;
        co_return false;
    }

    const int status = result.response->status;
    // Stays empty when the answer has no device list; the events below still pass a valid vector.
    std::vector<Device> devices;
    if (result.devices && result.devices->data) devices = *result.devices->data;
    std::optional<LoginRegisterResponse> account;
    if (result.loginData && result.loginData->data) account = result.loginData->data;

    // A good status is not enough: the account data must be there as well, otherwise the later
    // check for the same status reports an unexpected error.
    if (status == ErrorCodes::Ok && account) {
        _userProfilesService->LoadProfiles(account->profiles);
        auto load = _saveUserData->LoadRemote(true);
        auto [loaded, message] = co_await load;
        if (!loaded) {
            // The account's data could not be read after a good answer: the sign-in ends here
            // with an error for the parent, and the caller leaves its state as after a refusal.
            const std::string text = message.value_or("");
            // The loader gives its reason as text, so the maintenance code is compared in decimal
            // text form. That case raises no alert, since the maintenance request takes its place.
            if (text == std::to_string(ErrorCodes::ServiceDownForMaintenance)) {
                _maintenanceMode->AddEnableRequest(s_maintenanceTag);
                co_return false;
            }
            engine::Log::Error("[LoginService] the account's data could not be loaded: " + text);
            // The alert's task is held in a local: a temporary text inside the awaited expression
            // would be destroyed twice by the coroutine.
            const std::string shown = text.empty() ? std::string(s_unexpectedError) : text;
            auto alert = NativeDialogUtils::ShowDialogAsync(shown, NativeDialogUtils::s_OK);
            co_await alert;
            co_return false;
        }
        // Logged only once the remote data is in, so a failed load does not count as a completed
        // sign-in.
        if (sendEvent) _analyticsCustom->LogEvent("sign_in_completed");
        _userProfilesService->MigrateProfilesToLocal();
        // Raised after loading and migration, so handlers find the account's data in place, and
        // before the task finishes, so they are called ahead of the awaiting caller's next step.
        _onLoginSucceeded.Raise(*account, devices);
        co_return true;
    }
    if (status == ErrorCodes::Ok) {
        auto alert = NativeDialogUtils::ShowDialogAsync(s_unexpectedError, NativeDialogUtils::s_OK);
        co_await alert;
        co_return false;
    }
    if (status == ErrorCodes::InvalidCredential) {
        auto alert = NativeDialogUtils::ShowDialogAsync(s_invalidCredential, NativeDialogUtils::s_OK);
        co_await alert;
        co_return false;
    }
    if (status == ErrorCodes::DeviceLimitExceeded) {
        if (sendEvent) _analyticsCustom->LogEvent("sign_in_completed");
        // Not a final refusal: a subscriber can let the user pick devices and call Login again
        // with their ids, as LoginState does.
        _onDevicesExceeded.Raise(devices);
        co_return false;
    }
    if (status == ErrorCodes::ServiceDownForMaintenance) {
        // Maintenance is no sign-in: the panel covers the app, and nobody is told otherwise.
        _maintenanceMode->AddEnableRequest(s_maintenanceTag);
        co_return false;
    }
    // Statuses without a branch of their own end here with the server's text, or a blank message
    // if it sent none.
    auto alert = NativeDialogUtils::ShowDialogAsync(result.response->error.value_or(""), NativeDialogUtils::s_OK);
    co_await alert;
    co_return false;
}

void LoginService::LogLoginRegisterResponse(const GenericResponse<LoginRegisterResponse>& response)
{
    LoginResponseLog::Write(response);
}

// Without a question, the request goes out as soon as the connection check passes. A "No" ends the
// call with false, the same result as a failure.
engine::Task<bool> LoginService::LogOut(bool withoutQuestion)
{
    if (!_internetManager->IsInternetWorking()) {
        NativeDialogUtils::ShowNoInternetDialog(nullptr);
        co_return false;
    }
    if (!withoutQuestion) {
        auto question = NativeDialogUtils::ShowDialogAsync("Warning", "Do you want to sign out?", "Yes", "No");
        if (!co_await question) co_return false;
    }
    auto request = _apiUserService->Logout();
    auto answer = co_await request;
    if (answer.success) {
        _analyticsCustom->LogEvent("sign_out_completed");
        // Local profiles are migrated and reloaded before the account is signed out, and the event
        // comes last, so its handlers see the finished signed-out state.
        _userProfilesService->MigrateProfilesToLocal();
        _userProfilesService->Load();
        _userAccountService->LogOut();
        _onLoggedOut.Raise();
        co_return true;
    }
    // No response means there is no status to read, so this test must come before the branches
    // that use it.
    if (!answer.response) {
        NativeDialogUtils::ShowUnexpectedErrorDialog(nullptr, true);
    } else if (answer.response->status == ErrorCodes::ServiceDownForMaintenance) {
        _maintenanceMode->AddEnableRequest(s_maintenanceTag);
    } else {
        auto alert = NativeDialogUtils::ShowDialogAsync("Sign Out Error", answer.response->error.value_or(""),
                                                        NativeDialogUtils::s_OK);
        co_await alert;
        // Reached only after the alert has been closed, because the alert is awaited first.
        engine::Log::Info("OK Button pressed");
    }
    co_return false;
}

} // namespace Velmora::Authorization
