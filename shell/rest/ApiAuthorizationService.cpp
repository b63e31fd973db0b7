/*
 * Signs parents in, registers them and resets passwords through the REST API. The three sign-in
 * entry points only fill a request body and share Login, which posts it, decodes the answer by
 * status and, except for a mere check, copies the account data into the user account service and
 * local storage. Login can also replay the last token answer from three cached fields, as long as
 * the account's token has not changed since. Registration and the confirmation-code calls go
 * through Send instead and leave that cache alone.
 */
#include "shell/rest/ApiAuthorizationService.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/rest/RestApiService.h"
#include "shell/rest/RestCall.h"

#include "engine/platform/SystemInfo.h"

namespace Velmora::Rest {

namespace {
constexpr const char* AuthorizationServiceName = "ApiAuthorizationService";
// Sign-in and registration both store under this key; changing it would leave tokens saved earlier
// unreachable.
constexpr const char* AuthTokenKey = "AuthToken";
} // namespace

ApiAuthorizationService::ApiAuthorizationService(std::shared_ptr<AppSettings> appSettings,
                                                 std::shared_ptr<RestApiService> restApiService,
                                                 std::shared_ptr<IUserAccountService> userAccountService,
                                                 std::shared_ptr<ILocalStorageService> localStorageService)
    : _appSettings(std::move(appSettings)), _restApiService(std::move(restApiService)),
      _userAccountService(std::move(userAccountService)), _localStorageService(std::move(localStorageService))
{
}

// The base address is read from the settings on each call, so a changed address applies to the
// next request.
std::string ApiAuthorizationService::Url(const char* path) const { return JoinUrl(_appSettings->ApiUrl(), path); }

// The store matters only on Android: with STORE_AMAZON an Android device reports "amazon", while
// an iPhone still reports "ios". Other platforms yield no name, and the device is then sent
// without one.
std::optional<std::string> ApiAuthorizationService::PlatformName(engine::RuntimePlatform platform,
                                                                 PelloMi::Utils::Environment::Store store)
{
    using PelloMi::Utils::Environment::Store;
    if (platform == engine::RuntimePlatform::IPhonePlayer) return "ios";
    if (platform == engine::RuntimePlatform::Android) return store == Store::STORE_AMAZON ? "amazon" : "android";
    return std::nullopt;
}

Device ApiAuthorizationService::ThisDevice(bool withPushToken)
{
    Device device;
    device.uuid = engine::SystemInfo::DeviceUniqueIdentifier();
    device.name = engine::SystemInfo::DeviceName();
    device.appVersion = engine::Application::Version();
    device.appBuildNumber = engine::Application::Version();
    if (withPushToken) device.pushToken = "";
    device.platform = PlatformName(engine::Application::Platform(), PelloMi::Utils::Environment::Context::TargetStore);
    return device;
}

// The three fields describe a single answer and must be set and cleared together.
void ApiAuthorizationService::ClearCachedLogin()
{
    _cachedLoginToken.reset();
    _cachedResponse.reset();
    _cachedAccountToken.reset();
}

engine::Task<LoginResult> ApiAuthorizationService::LoginAsync(std::string email, std::string password,
                                                              DeviceIds deviceIdsToDisconnect)
{
    LoginWithData body;
    body.email = std::move(email);
    body.password = std::move(password);
    body.device = ThisDevice(true);
    body.deviceIdsToDisconnect = std::move(deviceIdsToDisconnect);
    return Login(LoginKind::Password, std::move(body), false);
}

// With useCachedResult a repeated token may be answered without a request. The ids to disconnect
// are not part of that match, so a caller who needs them to reach the server must pass false.
engine::Task<LoginResult> ApiAuthorizationService::LoginWithTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect,
                                                                       bool useCachedResult)
{
    LoginWithData body;
    body.token = std::move(token);
    body.device = ThisDevice(true);
    body.deviceIdsToDisconnect = std::move(deviceIdsToDisconnect);
    return Login(LoginKind::Token, std::move(body), useCachedResult);
}

// Sends the same body as a token sign-in, but Login neither stores the account data nor caches the
// answer for this kind. The caller still gets loginData in the result.
engine::Task<LoginResult> ApiAuthorizationService::CheckTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect)
{
    LoginWithData body;
    body.token = std::move(token);
    body.device = ThisDevice(true);
    body.deviceIdsToDisconnect = std::move(deviceIdsToDisconnect);
    return Login(LoginKind::Check, std::move(body), false);
}

// Exceptions from fetching, decoding or storing are caught and turned into the result, so callers
// inspect the response instead of catching. The kind selects the operation name, whether the
// account is updated and whether the cache takes part.
engine::Task<LoginResult> ApiAuthorizationService::Login(LoginKind kind, LoginWithData body, bool useCachedResult)
{
    Call call{AuthorizationServiceName,
              kind == LoginKind::Password ? "LoginAsync" : kind == LoginKind::Token ? "LoginWithTokenAsync" : "CheckTokenAsync",
              Url("users/login"), Verb::Post};
    // Copied now because the body is moved into Fetch below, while the cache still needs the token
    // afterwards.
    const std::optional<std::string> token = body.token;
    LoginResult result;
    std::optional<std::string> answer;
    std::optional<std::string> failure;

    bool fromCache = false;
    // The token itself is tested as well because two empty optionals compare equal.
    if (kind == LoginKind::Token && useCachedResult && _cachedResponse && token && token == _cachedLoginToken) {
        // A sign-out or another sign-in since then changed the account's token: the answer is stale.
        if (_userAccountService->AuthToken() == _cachedAccountToken) {
            answer = _cachedResponse;
            fromCache = true;
        } else {
            ClearCachedLogin();
        }
    }
    // A cached answer skips only the request. It still runs through the decoding below, so a
    // replayed sign-in sets the account data again.
    if (!answer) {
        try {
            auto task = Fetch<JsonObject, LoginWithData>(call, std::move(body));
            answer = (co_await task).text;
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }

    int status = 0;
    if (!failure) {
        try {
            if (!Json::Parse(*answer).is_object()) throw Json::ReadError("The answer is not a JSON object");
            // Decoded first without a fixed data type, since the shape depends on the status:
            // account data for Ok, a list of devices for DeviceLimitExceeded.
            result.response = Json::Read<GenericResponse<JsonObject>>(*answer);
            status = result.response->status;
            engine::Log::Info(std::string("[") + call.service + "] " + call.operation + ": " +
                              RestLogMasking::MaskJson(*answer));
            if (status == ErrorCodes::Ok) {
                result.loginData = Json::Read<GenericResponse<LoginRegisterResponse>>(*answer);
                if (kind != LoginKind::Check) {
                    auto process = ProcessLoginUserData(*result.loginData);
                    co_await process;
                }
            } else if (status == ErrorCodes::DeviceLimitExceeded) {
                result.devices = Json::Read<GenericResponse<std::vector<Device>>>(*answer);
            } else {
                // Any other status is a valid answer, not a failure: the caller receives the
                // server's own status and error text, with neither loginData nor devices.
                LogErrorText(call, result.response->error);
            }
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }

    // Only fresh answers that were processed without error are kept. Other statuses are left out,
    // so the next attempt asks the server again.
    if (kind == LoginKind::Token && !fromCache && !failure &&
        (status == ErrorCodes::Ok || status == ErrorCodes::DeviceLimitExceeded)) {
        _cachedLoginToken = token;
        _cachedResponse = answer;
        // Read after ProcessLoginUserData has run. If signing in with token A makes the account's
        // token B, the cache holds A and B, and a repeat with A is replayed only while the account
        // still has B.
        _cachedAccountToken = _userAccountService->AuthToken();
    }
    // If no response was decoded, it stays empty. If a later step failed, as when an Ok answer has
    // no account data, the status becomes -1 and the partial data is dropped, so it cannot pass
    // for a sign-in.
    if (failure) {
        if (result.response) {
            result.response->status = -1;
            result.response->error = s_failureText;
        }
        result.loginData.reset();
        result.devices.reset();
        LogFailure(call, *failure);
    }
    co_return result;
}

// Takes its argument by reference, so the caller must keep it alive until the task ends; Login
// does so by holding it in its own result.
engine::Task<> ApiAuthorizationService::ProcessLoginUserData(const GenericResponse<LoginRegisterResponse>& userData)
{
    // Checked before the first setter, so an answer without data leaves the account as it was.
    if (!userData.data) throw Json::ReadError("The sign-in answer carries no account data");
    const LoginRegisterResponse& data = *userData.data;
    // Missing settings become defaults, so those of a previously signed-in account do not linger.
    _userAccountService->SetUserSettings(data.settings.value_or(UserSettingsData{}));
    _userAccountService->SetEmail(data.email);
    _userAccountService->SetUUID(data.uuid);
    _userAccountService->SetAuthToken(data.token);
    auto store = _localStorageService->SetItem(AuthTokenKey, data.token.value_or(""));
    co_await store;
}

engine::Task<ApiResult<LoginRegisterResponse>> ApiAuthorizationService::RegisterAsync(std::string email, std::string password)
{
    Call call{AuthorizationServiceName, "RegisterAsync", Url("users/create"), Verb::Post};
    RegisterData body;
    // Copied, not moved, because the address is needed again once the server has answered.
    body.email = email;
    body.password = std::move(password);
    body.device = ThisDevice(false);
    body.concentText = "";
    body.skipMailboxVerification = false;
    engine::Log::Info("[ApiAuthorizationService] RegisterAsync body: " +
                      RestLogMasking::MaskJson(Json::WriteAllCompact(body)));

    auto send = Send<LoginRegisterResponse, RegisterData>(call, std::move(body));
    ApiResult<LoginRegisterResponse> result = co_await send;
    // A refused registration returns as Send produced it, with the account untouched.
    if (!result.success) co_return result;

    std::optional<std::string> failure;
    try {
        if (!result.response->data) throw Json::ReadError("The registration answer carries no account data");
        const LoginRegisterResponse& data = *result.response->data;
        _userAccountService->SetUUID(data.uuid);
        _userAccountService->SetAuthToken(data.token);
        _userAccountService->SetUserSettings(data.settings.value_or(UserSettingsData{}));
        // The address as the parent typed it, whatever spelling the server answers with.
        _userAccountService->SetEmail(email);
        auto store = _localStorageService->SetItem(AuthTokenKey, data.token.value_or(""));
        co_await store;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // The server accepted the registration but its answer could not be used or stored, so the
    // success is withdrawn and the caller sees status -1 with the general failure text.
    if (failure) {
        result.success = false;
        result.response->status = -1;
        result.response->error = s_failureText;
        LogFailure(call, *failure);
    }
    co_return result;
}

// This call and the two below hand back Send's task directly and change neither the account nor
// the stored token.
engine::Task<ApiResult<std::string>> ApiAuthorizationService::GetConfirmationCode(std::string email)
{
    GetConfirmationCodeData body;
    body.email = std::move(email);
    return Send<std::string, GetConfirmationCodeData>(
        {AuthorizationServiceName, "GetConfirmationCode", Url("users/get_confirmation_code"), Verb::Post}, std::move(body));
}

engine::Task<ApiResult<std::string>> ApiAuthorizationService::CheckConfirmationCode(std::string email,
                                                                                    std::string confirmationCode)
{
    CheckConfirmationCodeData body;
    body.email = std::move(email);
    body.confirmationCode = std::move(confirmationCode);
    return Send<std::string, CheckConfirmationCodeData>(
        {AuthorizationServiceName, "CheckConfirmationCode", Url("users/check_confirmation_code"), Verb::Post},
        std::move(body));
}

// The code travels with the new password again, so this request does not rely on anything kept
// here from CheckConfirmationCode.
engine::Task<ApiResult<std::string>> ApiAuthorizationService::SetPasswordWithConfirmationCode(std::string email,
                                                                                              std::string newPassword,
                                                                                              std::string confirmationCode)
{
    SetPasswordWithConfirmationCodeData body;
    body.email = std::move(email);
    body.newPassword = std::move(newPassword);
    body.confirmationCode = std::move(confirmationCode);
    return Send<std::string, SetPasswordWithConfirmationCodeData>(
        {AuthorizationServiceName, "SetPasswordWithConfirmationCode", Url("users/set_password_with_confirmation_code"),
         Verb::Post},
        std::move(body));
}

} // namespace Velmora::Rest
