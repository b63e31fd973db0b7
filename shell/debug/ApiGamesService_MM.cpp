/*
 * Complete either answers at once with the maintenance result or hands its data on to the wrapped
 * service.
 */
#include "shell/debug/ApiGamesService_MM.h"

#include <stdexcept>
#include <utility>

namespace Velmora::Debugging {

ApiGamesService_MM::ApiGamesService_MM(std::shared_ptr<IApiGamesService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
    std::shared_ptr<ApiGamesService_MM_Config> config)
    : ApiMaintenanceModeBase(std::move(sharedSwitch)), _apiApiGamesService(std::move(wrapped)),
      _config(config ? std::move(config) : std::make_shared<ApiGamesService_MM_Config>())
{
    // Only a missing service is refused; a null config gets defaults, and a null sharedSwitch
    // counts as off.
    if (!_apiApiGamesService) throw std::invalid_argument("ApiGamesService_MM needs the service it wraps");
}

engine::Task<ApiResult<std::string>> ApiGamesService_MM::Complete(CompleteData data)
{
    // Either FailComplete or the shared switch is enough, and data is then dropped.
    if (ShouldFail(_config->FailComplete, "Complete")) return Failed<std::string>();
    return _apiApiGamesService->Complete(std::move(data));
}

} // namespace Velmora::Debugging
