#include "shell/debug/ApiDevicesService_MM.h"

#include <stdexcept>
#include <utility>

namespace Velmora::Debugging {

// A null config is replaced by a fresh one with both flags off, so the methods can read _config
// unchecked.
ApiDevicesService_MM::ApiDevicesService_MM(std::shared_ptr<IApiDevicesService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
    std::shared_ptr<ApiDevicesService_MM_Config> config)
    : ApiMaintenanceModeBase(std::move(sharedSwitch)), _apiDevicesService(std::move(wrapped)),
      _config(config ? std::move(config) : std::make_shared<ApiDevicesService_MM_Config>())
{
    // The member is tested because wrapped is already empty after the move.
    if (!_apiDevicesService) throw std::invalid_argument("ApiDevicesService_MM needs the service it wraps");
}

engine::Task<ApiResult<std::vector<Device>>> ApiDevicesService_MM::GetDevices()
{
    if (ShouldFail(_config->FailGetDevices, "GetDevices")) return Failed<std::vector<Device>>();
    return _apiDevicesService->GetDevices();
}

engine::Task<ApiResult<std::string>> ApiDevicesService_MM::Delete(std::string deviceId)
{
    if (ShouldFail(_config->FailDelete, "Delete")) return Failed<std::string>();
    return _apiDevicesService->Delete(std::move(deviceId));
}

} // namespace Velmora::Debugging
