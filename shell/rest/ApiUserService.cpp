/*
 * Sends the requests of a signed-in account: password, sign-out, deletion, e-mail change and
 * settings. Each method fills a body where one is needed and builds a Call with the token the
 * account service holds at that moment, then hands it to Send. Logout and UpdateSettings also wait
 * for the answer and, on success, bring the account service in line with the server. These two use
 * members after the wait, so this object must live until their tasks end; the others return Send's
 * task as it is.
 */
#include "shell/rest/ApiUserService.h"

#include "shell/accounts/AccountRequests.h"
#include "shell/rest/RestApiService.h"
#include "shell/rest/RestCall.h"

namespace Velmora::Rest {

namespace {
constexpr const char* UserServiceName = "ApiUserService";
} // namespace

ApiUserService::ApiUserService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<RestApiService> restApiService,
                               std::shared_ptr<IUserAccountService> userAccountService,
                               std::shared_ptr<ILocalStorageService> localStorageService)
    : _appSettings(std::move(appSettings)), _restApiService(std::move(restApiService)),
      _userAccountService(std::move(userAccountService)), _localStorageService(std::move(localStorageService))
{
}

engine::Task<ApiResult<std::string>> ApiUserService::SetPassword(std::string password, std::string newPassword)
{
    SetPasswordUserData body;
    body.password = std::move(password);
    body.newPassword = std::move(newPassword);
    Call call = TokenCall(UserServiceName, "SetPassword", JoinUrl(_appSettings->ApiUrl(), "users/set_password"), Verb::Post,
                          _userAccountService->AuthToken());
    // A refusal is logged with the envelope only.
    call.logErrorText = false;
    // The call is moved only now, after logErrorText was set, so Send gets the flag.
    return Send<std::string, SetPasswordUserData>(std::move(call), std::move(body));
}

engine::Task<ApiResult<std::string>> ApiUserService::Logout()
{
    Call call = TokenCall(UserServiceName, "Logout", JoinUrl(_appSettings->ApiUrl(), "users/logout"), Verb::Get,
                          _userAccountService->AuthToken());
    // Only a refused sign-out is logged.
    call.logEnvelope = false;
    call.logErrorText = false;
    // The call is not moved: LogEnvelope and LogFailure below still need it.
    auto send = Send<std::string>(call);
    ApiResult<std::string> result = co_await send;
    // Without a response the sign-out is not confirmed and there is no envelope to log; the token
    // and UUID stay, so a caller can try again.
    if (!result.response) co_return result;
    if (!result.success) {
        // With logEnvelope off, the refusal is logged here by hand. The dereference relies on the
        // check for a response above. The account keeps its token.
        LogEnvelope(call, Json::Write(*result.response));
        co_return result;
    }
    // The account service is cleared before the stored item, so even when the removal below
    // throws, it has already been told to forget the token and UUID.
    _userAccountService->SetAuthToken(std::nullopt);
    _userAccountService->SetUUID(std::nullopt);
    std::optional<std::string> failure;
    // Only std::exception and types derived from it become a failure; anything else leaves through
    // the task.
    try {
        auto remove = _localStorageService->RemoveItem("AuthToken");
        co_await remove;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure) {
        // The server's status stays: the session is over there, only the device kept the token.
        LogFailure(call, *failure);
        // Now success is false although a response is set and the account service is cleared, so
        // success alone does not tell a caller that the server refused.
        result.success = false;
    }
    co_return result;
}

// A success leaves the account service and the stored token as they are; in this class only Logout
// clears them.
engine::Task<ApiResult<DeleteUserResponse>> ApiUserService::Delete(std::string password)
{
    DeleteUserData body;
    body.password = std::move(password);
    return Send<DeleteUserResponse, DeleteUserData>(TokenCall(UserServiceName, "Delete",
                                                              JoinUrl(_appSettings->ApiUrl(), "users/delete"), Verb::Post,
                                                              _userAccountService->AuthToken()),
                                                    std::move(body));
}

// Starts an e-mail change, which ChangeEmailConfirm completes with the code. None of the
// change_email methods writes the new address to the account service.
engine::Task<ApiResult<ChangeEmailResponse>> ApiUserService::ChangeEmail(std::string password, std::string newEmail)
{
    ChangeEmailData body;
    body.password = std::move(password);
    body.newEmail = std::move(newEmail);
    return Send<ChangeEmailResponse, ChangeEmailData>(
        TokenCall(UserServiceName, "ChangeEmail", JoinUrl(_appSettings->ApiUrl(), "users/change_email/request"), Verb::Post,
                  _userAccountService->AuthToken()),
        std::move(body));
}

engine::Task<ApiResult<std::string>> ApiUserService::ChangeEmailRetry()
{
    // A POST without a body, hence without "Content-Type".
    return Send<std::string>(TokenCall(UserServiceName, "ChangeEmailRetry",
                                       JoinUrl(_appSettings->ApiUrl(), "users/change_email/retry_request"), Verb::Post,
                                       _userAccountService->AuthToken()));
}

engine::Task<ApiResult<std::string>> ApiUserService::ChangeEmailConfirm(std::string confirmationCode)
{
    ChangeEmailConfirmData body;
    body.confirmationCode = std::move(confirmationCode);
    return Send<std::string, ChangeEmailConfirmData>(
        TokenCall(UserServiceName, "ChangeEmailConfirm", JoinUrl(_appSettings->ApiUrl(), "users/change_email/confirm"),
                  Verb::Post, _userAccountService->AuthToken()),
        std::move(body));
}

engine::Task<ApiResult<std::string>> ApiUserService::UpdateSettings(UserSettingsData settingsData)
{
    // The settings are passed without a move because they are needed again after the wait; as a
    // by-value parameter they live on in the coroutine until then.
    auto send = Send<std::string, UserSettingsData>(TokenCall(UserServiceName, "UpdateSettings",
                                                              JoinUrl(_appSettings->ApiUrl(), "users/settings"), Verb::Put,
                                                              _userAccountService->AuthToken()),
                                                    settingsData);
    ApiResult<std::string> result = co_await send;
    // The account holds what the server now holds.
    if (result.success) _userAccountService->SetUserSettings(std::move(settingsData));
    co_return result;
}

} // namespace Velmora::Rest
