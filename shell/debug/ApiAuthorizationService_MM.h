#pragma once
#include "shell/accounts/IApiAuthorizationService.h"
#include "shell/debug/ApiMaintenanceModeBase.h"

#include <memory>

namespace Velmora::Debugging {

// Which operations of ApiAuthorizationService_MM fail (editor data; read at every call).
struct ApiAuthorizationService_MM_Config {
    // All flags start false, so a fresh config asks for no failure.
    bool FailLoginAsync = false;
    bool FailLoginWithTokenAsync = false;
    bool FailCheckTokenAsync = false;
    bool FailRegisterAsync = false;
    bool FailGetConfirmationCode = false;
    bool FailCheckConfirmationCode = false;
    bool FailSetPasswordWithConfirmationCode = false;
    bool FailCheckStatus = false; // read by no operation

    // Pairs each flag with its name for the visitor. The calls are chained, so the visitor's call
    // must return something that can be called again the same way. A new flag has to be added here
    // too, or visitors will not see it.
    template <class V> void Fields(V& v)
    {
        v("FailLoginAsync", FailLoginAsync)("FailLoginWithTokenAsync", FailLoginWithTokenAsync)("FailCheckTokenAsync", FailCheckTokenAsync)("FailRegisterAsync", FailRegisterAsync)("FailGetConfirmationCode", FailGetConfirmationCode)("FailCheckConfirmationCode", FailCheckConfirmationCode)("FailSetPasswordWithConfirmationCode", FailSetPasswordWithConfirmationCode)("FailCheckStatus", FailCheckStatus);
    }
};

// Answers the maintenance status for the operations told to fail; forwards the rest unchanged.
class ApiAuthorizationService_MM final : public ApiMaintenanceModeBase, public IApiAuthorizationService {
public:
    // wrapped must not be null, or the constructor throws; config may be null.
    ApiAuthorizationService_MM(std::shared_ptr<IApiAuthorizationService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
        std::shared_ptr<ApiAuthorizationService_MM_Config> config);

    engine::Task<LoginResult> LoginAsync(std::string email, std::string password, DeviceIds deviceIdsToDisconnect) override;
    engine::Task<LoginResult> LoginWithTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect, bool useCachedResult) override;
    engine::Task<LoginResult> CheckTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect) override;
    engine::Task<ApiResult<LoginRegisterResponse>> RegisterAsync(std::string email, std::string password) override;
    engine::Task<ApiResult<std::string>> GetConfirmationCode(std::string email) override;
    engine::Task<ApiResult<std::string>> CheckConfirmationCode(std::string email, std::string confirmationCode) override;
    engine::Task<ApiResult<std::string>> SetPasswordWithConfirmationCode(std::string email, std::string newPassword, std::string confirmationCode) override;

private:
    std::shared_ptr<IApiAuthorizationService> _apiAuthorizationService;
    // Shared, not copied: a flag changed by another holder counts from the next call. Not null
    // once the constructor has finished.
    std::shared_ptr<ApiAuthorizationService_MM_Config> _config;
};

} // namespace Velmora::Debugging
