#pragma once
#include "shell/accounts/IApiGamesService.h"
#include "shell/debug/ApiMaintenanceModeBase.h"

#include <memory>

namespace Velmora::Debugging {

// Which operations of ApiGamesService_MM fail (editor data; read at every call).
struct ApiGamesService_MM_Config {
    bool FailComplete = false;

    template <class V> void Fields(V& v)
    {
        v("FailComplete", FailComplete);
    }
};

// Answers the maintenance status for the operations told to fail; forwards the rest unchanged.
class ApiGamesService_MM final : public ApiMaintenanceModeBase, public IApiGamesService {
public:
    ApiGamesService_MM(std::shared_ptr<IApiGamesService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
        std::shared_ptr<ApiGamesService_MM_Config> config);

    engine::Task<ApiResult<std::string>> Complete(CompleteData data) override;

private:
    std::shared_ptr<IApiGamesService> _apiApiGamesService;
    std::shared_ptr<ApiGamesService_MM_Config> _config;
};

} // namespace Velmora::Debugging
