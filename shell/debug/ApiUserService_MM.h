/*
 * Declares the user service decorator together with its per-operation flags. Because it implements
 * IApiUserService, it can take the wrapped service's place without changes to callers. Two sources
 * decide a call's fate: the flags here and the switch held by the base.
 */
#pragma once
#include "shell/accounts/IApiUserService.h"
#include "shell/debug/ApiMaintenanceModeBase.h"

#include <memory>

namespace Velmora::Debugging {

// Which operations of ApiUserService_MM fail (editor data; read at every call).
struct ApiUserService_MM_Config {
    // All flags start off, so a default config forwards every call until the shared switch is
    // turned on.
    bool FailChangeEmail = false;
    bool FailChangeEmailConfirm = false;
    bool FailChangeEmailRetry = false;
    bool FailDelete = false;
    bool FailLogout = false;
    bool FailSetPassword = false;
    bool FailUpdateSettings = false;

    // Hands each flag to the visitor with its name; a new flag must be added here too, or the
    // visitor does not see it.
    template <class V> void Fields(V& v)
    {
        v("FailChangeEmail", FailChangeEmail)("FailChangeEmailConfirm", FailChangeEmailConfirm)("FailChangeEmailRetry", FailChangeEmailRetry)("FailDelete", FailDelete)("FailLogout", FailLogout)("FailSetPassword", FailSetPassword)("FailUpdateSettings", FailUpdateSettings);
    }
};

// Answers the maintenance status for the operations told to fail; forwards the rest unchanged.
class ApiUserService_MM final : public ApiMaintenanceModeBase, public IApiUserService {
public:
    // Throws std::invalid_argument when wrapped is null; the other two pointers may be null.
    ApiUserService_MM(std::shared_ptr<IApiUserService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
        std::shared_ptr<ApiUserService_MM_Config> config);

    engine::Task<ApiResult<std::string>> SetPassword(std::string password, std::string newPassword) override;
    engine::Task<ApiResult<std::string>> Logout() override;
    engine::Task<ApiResult<DeleteUserResponse>> Delete(std::string password) override;
    engine::Task<ApiResult<ChangeEmailResponse>> ChangeEmail(std::string password, std::string newEmail) override;
    engine::Task<ApiResult<std::string>> ChangeEmailRetry() override;
    engine::Task<ApiResult<std::string>> ChangeEmailConfirm(std::string confirmationCode) override;
    engine::Task<ApiResult<std::string>> UpdateSettings(UserSettingsData settingsData) override;

private:
    // Set once by the constructor and shared with any other owner of the service.
    std::shared_ptr<IApiUserService> _apiApiUserService;
    std::shared_ptr<ApiUserService_MM_Config> _config;
};

} // namespace Velmora::Debugging
