/*
 * Wraps an authorization service so that chosen operations can be made to fail without reaching
 * it. Each operation asks ShouldFail with its own config flag and name, then either returns a
 * ready failure or moves its arguments into the same call on the wrapped service. The decision
 * falls when the method is called, not when the task is awaited, so a flag changed later does not
 * affect a task already returned.
 */
#include "shell/debug/ApiAuthorizationService_MM.h"

#include <stdexcept>
#include <utility>

namespace Velmora::Debugging {

// A null config is replaced by a default one with every flag false, so the operations can read
// _config without a check.
ApiAuthorizationService_MM::ApiAuthorizationService_MM(std::shared_ptr<IApiAuthorizationService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
    std::shared_ptr<ApiAuthorizationService_MM_Config> config)
    : ApiMaintenanceModeBase(std::move(sharedSwitch)), _apiAuthorizationService(std::move(wrapped)),
      _config(config ? std::move(config) : std::make_shared<ApiAuthorizationService_MM_Config>())
{
    // Tests the member, because the parameter was emptied by the move above.
    if (!_apiAuthorizationService) throw std::invalid_argument("ApiAuthorizationService_MM needs the service it wraps");
}

engine::Task<LoginResult> ApiAuthorizationService_MM::LoginAsync(std::string email, std::string password, DeviceIds deviceIdsToDisconnect)
{
    // The three login operations return a LoginResult and so fail through FailedLogin; the others
    // return an ApiResult and use Failed with their own value type.
    if (ShouldFail(_config->FailLoginAsync, "LoginAsync")) return FailedLogin();
    return _apiAuthorizationService->LoginAsync(std::move(email), std::move(password), std::move(deviceIdsToDisconnect));
}

engine::Task<LoginResult> ApiAuthorizationService_MM::LoginWithTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect, bool useCachedResult)
{
    // The check comes before useCachedResult is passed on, so a forced failure wins over a cached
    // login.
    if (ShouldFail(_config->FailLoginWithTokenAsync, "LoginWithTokenAsync")) return FailedLogin();
    return _apiAuthorizationService->LoginWithTokenAsync(std::move(token), std::move(deviceIdsToDisconnect), useCachedResult);
}

engine::Task<LoginResult> ApiAuthorizationService_MM::CheckTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect)
{
    if (ShouldFail(_config->FailCheckTokenAsync, "CheckTokenAsync")) return FailedLogin();
    return _apiAuthorizationService->CheckTokenAsync(std::move(token), std::move(deviceIdsToDisconnect));
}

engine::Task<ApiResult<LoginRegisterResponse>> ApiAuthorizationService_MM::RegisterAsync(std::string email, std::string password)
{
    // No account is requested on the failing path, since the wrapped service is not called.
    if (ShouldFail(_config->FailRegisterAsync, "RegisterAsync")) return Failed<LoginRegisterResponse>();
    return _apiAuthorizationService->RegisterAsync(std::move(email), std::move(password));
}

engine::Task<ApiResult<std::string>> ApiAuthorizationService_MM::GetConfirmationCode(std::string email)
{
    if (ShouldFail(_config->FailGetConfirmationCode, "GetConfirmationCode")) return Failed<std::string>();
    return _apiAuthorizationService->GetConfirmationCode(std::move(email));
}

engine::Task<ApiResult<std::string>> ApiAuthorizationService_MM::CheckConfirmationCode(std::string email, std::string confirmationCode)
{
    if (ShouldFail(_config->FailCheckConfirmationCode, "CheckConfirmationCode")) return Failed<std::string>();
    return _apiAuthorizationService->CheckConfirmationCode(std::move(email), std::move(confirmationCode));
}

engine::Task<ApiResult<std::string>> ApiAuthorizationService_MM::SetPasswordWithConfirmationCode(std::string email, std::string newPassword, std::string confirmationCode)
{
    if (ShouldFail(_config->FailSetPasswordWithConfirmationCode, "SetPasswordWithConfirmationCode")) return Failed<std::string>();
    return _apiAuthorizationService->SetPasswordWithConfirmationCode(std::move(email), std::move(newPassword), std::move(confirmationCode));
}

} // namespace Velmora::Debugging
