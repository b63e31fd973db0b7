/*
 * Offers the actions on the signed-in account, each answered by an ApiResult. Logout and
 * UpdateSettings also write to the account service after a success; the others only read the token
 * from it. An e-mail change takes several calls: ChangeEmail, ChangeEmailRetry if the request has
 * to be repeated, then ChangeEmailConfirm with the code.
 */
#pragma once
#include "shell/accounts/IApiUserService.h"
#include "shell/accounts/ILocalStorageService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/settings/AppSettings.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora::Rest {

class RestApiService;

// The signed-in account's endpoints; every call carries the bearer token. Only a successful
// sign-out changes anything here: it forgets the token.
class ApiUserService final : public IApiUserService {
public:
    using Dependencies = engine::di::Deps<AppSettings, RestApiService, IUserAccountService, ILocalStorageService>;
    using Interfaces = engine::di::Contracts<IApiUserService>;

    ApiUserService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<RestApiService> restApiService,
                   std::shared_ptr<IUserAccountService> userAccountService,
                   std::shared_ptr<ILocalStorageService> localStorageService);

    engine::Task<ApiResult<std::string>> SetPassword(std::string password, std::string newPassword) override;
    engine::Task<ApiResult<std::string>> Logout() override;
    engine::Task<ApiResult<DeleteUserResponse>> Delete(std::string password) override;
    engine::Task<ApiResult<ChangeEmailResponse>> ChangeEmail(std::string password, std::string newEmail) override;
    engine::Task<ApiResult<std::string>> ChangeEmailRetry() override;
    engine::Task<ApiResult<std::string>> ChangeEmailConfirm(std::string confirmationCode) override;
    engine::Task<ApiResult<std::string>> UpdateSettings(UserSettingsData settingsData) override;

private:
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<RestApiService> _restApiService;
    // Asked for the token anew at each call, so a token set elsewhere is used from the next
    // request on.
    std::shared_ptr<IUserAccountService> _userAccountService;
    // Used by Logout alone, to remove the item "AuthToken".
    std::shared_ptr<ILocalStorageService> _localStorageService;
};

} // namespace Velmora::Rest
