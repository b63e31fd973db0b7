#pragma once
#include "shell/accounts/AccountRequests.h"
#include "shell/accounts/IApiAuthorizationService.h"
#include "shell/accounts/ILocalStorageService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/platform/Context.h"

#include "engine/core/Application.h"
#include "engine/di/Deps.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora::Rest {

class RestApiService;

// Sign-in (e-mail and password, or the stored token), token check, registration and password
// reset: the endpoints without a bearer token. A sign-in or registration stores the account
// in the account service and its token under "AuthToken".
class ApiAuthorizationService final : public IApiAuthorizationService {
public:
    using Dependencies = engine::di::Deps<AppSettings, RestApiService, IUserAccountService, ILocalStorageService>;
    using Interfaces = engine::di::Contracts<IApiAuthorizationService>;

    // The error text of an answer that was read but could not be used (a malformed account, a
    // failed store): a parent reads this; what went wrong goes to the log.
    static constexpr const char* s_failureText = "Unexpected error occurred";

    ApiAuthorizationService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<RestApiService> restApiService,
                            std::shared_ptr<IUserAccountService> userAccountService,
                            std::shared_ptr<ILocalStorageService> localStorageService);

    engine::Task<LoginResult> LoginAsync(std::string email, std::string password, DeviceIds deviceIdsToDisconnect) override;
    engine::Task<LoginResult> LoginWithTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect,
                                                  bool useCachedResult) override;
    engine::Task<LoginResult> CheckTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect) override;
    engine::Task<ApiResult<LoginRegisterResponse>> RegisterAsync(std::string email, std::string password) override;
    engine::Task<ApiResult<std::string>> GetConfirmationCode(std::string email) override;
    engine::Task<ApiResult<std::string>> CheckConfirmationCode(std::string email, std::string confirmationCode) override;
    engine::Task<ApiResult<std::string>> SetPasswordWithConfirmationCode(std::string email, std::string newPassword,
                                                                         std::string confirmationCode) override;

    // This device as the server knows it; the push token only in sign-in bodies.
    static Device ThisDevice(bool withPushToken);
    // "ios", "android" or "amazon" for the platform and store; none elsewhere.
    static std::optional<std::string> PlatformName(engine::RuntimePlatform platform,
                                                   PelloMi::Utils::Environment::Store store);

    // Forgets the last answered token sign-in.
    void ClearCachedLogin();
    bool HasCachedLogin() const { return _cachedResponse.has_value(); }

private:
    enum class LoginKind { Password, Token, Check };
    engine::Task<LoginResult> Login(LoginKind kind, LoginWithData body, bool useCachedResult);
    engine::Task<> ProcessLoginUserData(const GenericResponse<LoginRegisterResponse>& userData);
    std::string Url(const char* path) const;

    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<RestApiService> _restApiService;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    // The last token sign-in answered with 0 or 4121, and the account's token just after it:
    // once the account's token differs (a sign-out, another sign-in) the answer is stale.
    std::optional<std::string> _cachedLoginToken;
    std::optional<std::string> _cachedResponse;
    std::optional<std::string> _cachedAccountToken;
};

} // namespace Velmora::Rest
