/*
 * Wraps the user service so that account operations can be made to fail one by one or all
 * together. Each method passes its own flag and its name to ShouldFail; the name appears in the
 * log line when the call is failed. Failed then builds a finished task of the method's own result
 * type, so callers handle it like any other answer. Otherwise the arguments are moved on and the
 * wrapped service's task is returned as it is.
 */
#include "shell/debug/ApiUserService_MM.h"

#include <stdexcept>
#include <utility>

namespace Velmora::Debugging {

// The base takes the shared switch and this class takes its own flags; a null config is replaced
// by one with every flag off.
ApiUserService_MM::ApiUserService_MM(std::shared_ptr<IApiUserService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
    std::shared_ptr<ApiUserService_MM_Config> config)
    : ApiMaintenanceModeBase(std::move(sharedSwitch)), _apiApiUserService(std::move(wrapped)),
      _config(config ? std::move(config) : std::make_shared<ApiUserService_MM_Config>())
{
    if (!_apiApiUserService) throw std::invalid_argument("ApiUserService_MM needs the service it wraps");
}

engine::Task<ApiResult<std::string>> ApiUserService_MM::SetPassword(std::string password, std::string newPassword)
{
    if (ShouldFail(_config->FailSetPassword, "SetPassword")) return Failed<std::string>();
    return _apiApiUserService->SetPassword(std::move(password), std::move(newPassword));
}

engine::Task<ApiResult<std::string>> ApiUserService_MM::Logout()
{
    // A failed logout never reaches the wrapped service, so nothing is logged out there.
    if (ShouldFail(_config->FailLogout, "Logout")) return Failed<std::string>();
    return _apiApiUserService->Logout();
}

engine::Task<ApiResult<DeleteUserResponse>> ApiUserService_MM::Delete(std::string password)
{
    if (ShouldFail(_config->FailDelete, "Delete")) return Failed<DeleteUserResponse>();
    return _apiApiUserService->Delete(std::move(password));
}

engine::Task<ApiResult<ChangeEmailResponse>> ApiUserService_MM::ChangeEmail(std::string password, std::string newEmail)
{
    if (ShouldFail(_config->FailChangeEmail, "ChangeEmail")) return Failed<ChangeEmailResponse>();
    return _apiApiUserService->ChangeEmail(std::move(password), std::move(newEmail));
}

engine::Task<ApiResult<std::string>> ApiUserService_MM::ChangeEmailRetry()
{
    // The three email steps have separate flags: with only FailChangeEmailRetry set, ChangeEmail
    // and ChangeEmailConfirm still go through.
    if (ShouldFail(_config->FailChangeEmailRetry, "ChangeEmailRetry")) return Failed<std::string>();
    return _apiApiUserService->ChangeEmailRetry();
}

engine::Task<ApiResult<std::string>> ApiUserService_MM::ChangeEmailConfirm(std::string confirmationCode)
{
    if (ShouldFail(_config->FailChangeEmailConfirm, "ChangeEmailConfirm")) return Failed<std::string>();
    return _apiApiUserService->ChangeEmailConfirm(std::move(confirmationCode));
}

engine::Task<ApiResult<std::string>> ApiUserService_MM::UpdateSettings(UserSettingsData settingsData)
{
    if (ShouldFail(_config->FailUpdateSettings, "UpdateSettings")) return Failed<std::string>();
    return _apiApiUserService->UpdateSettings(std::move(settingsData));
}

} // namespace Velmora::Debugging
