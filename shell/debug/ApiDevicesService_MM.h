#pragma once
#include "shell/accounts/IApiDevicesService.h"
#include "shell/debug/ApiMaintenanceModeBase.h"

#include <memory>

namespace Velmora::Debugging {

// Which operations of ApiDevicesService_MM fail (editor data; read at every call).
struct ApiDevicesService_MM_Config {
    bool FailDelete = false;
    bool FailGetDevices = false;

    template <class V> void Fields(V& v)
    {
        v("FailDelete", FailDelete)("FailGetDevices", FailGetDevices);
    }
};

// Answers the maintenance status for the operations told to fail; forwards the rest unchanged.
class ApiDevicesService_MM final : public ApiMaintenanceModeBase, public IApiDevicesService {
public:
    ApiDevicesService_MM(std::shared_ptr<IApiDevicesService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
        std::shared_ptr<ApiDevicesService_MM_Config> config);

    engine::Task<ApiResult<std::vector<Device>>> GetDevices() override;
    engine::Task<ApiResult<std::string>> Delete(std::string deviceId) override;

private:
    std::shared_ptr<IApiDevicesService> _apiDevicesService;
    std::shared_ptr<ApiDevicesService_MM_Config> _config;
};

} // namespace Velmora::Debugging
