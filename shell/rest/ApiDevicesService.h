/*
 * Lists the devices of the signed-in account and removes one by its id, each as a single request
 * that carries the token the account holds at that moment.
 */
#pragma once
#include "shell/accounts/IApiDevicesService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/settings/AppSettings.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora::Rest {

class RestApiService;

// The devices signed in to the account.
class ApiDevicesService final : public IApiDevicesService {
public:
    using Dependencies = engine::di::Deps<AppSettings, RestApiService, IUserAccountService>;
    using Interfaces = engine::di::Contracts<IApiDevicesService>;

    ApiDevicesService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<RestApiService> restApiService,
                      std::shared_ptr<IUserAccountService> userAccountService);

    engine::Task<ApiResult<std::vector<Device>>> GetDevices() override;
    // The answer is read as a text, not as a device list; a caller that wants the new list calls
    // GetDevices again.
    engine::Task<ApiResult<std::string>> Delete(std::string deviceId) override;

private:
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<RestApiService> _restApiService;
    std::shared_ptr<IUserAccountService> _userAccountService;
};

} // namespace Velmora::Rest
