#pragma once
#include "shell/accounts/ApiResult.h"
#include "shell/accounts/Device.h"

#include "engine/async/Task.h"

#include <string>
#include <vector>

namespace Velmora {

// The devices signed in to the account.
class IApiDevicesService {
public:
    virtual ~IApiDevicesService() = default;
    virtual engine::Task<ApiResult<std::vector<Device>>> GetDevices() = 0;
    virtual engine::Task<ApiResult<std::string>> Delete(std::string deviceId) = 0;
};

} // namespace Velmora
