/*
 * Reports completed games to the server with a POST that carries the account's token; the class
 * keeps no data for a later attempt, so what follows a failure is up to the caller, who reads it
 * from the result.
 */
#pragma once
#include "shell/accounts/IApiGamesService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/settings/AppSettings.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora::Rest {

// Named only inside shared_ptr here, so a declaration is enough for this header.
class RestApiService;

// The upload of game completions.
class ApiGamesService final : public IApiGamesService {
public:
    using Dependencies = engine::di::Deps<AppSettings, RestApiService, IUserAccountService>;
    using Interfaces = engine::di::Contracts<IApiGamesService>;

    ApiGamesService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<RestApiService> restApiService,
                    std::shared_ptr<IUserAccountService> userAccountService);

    engine::Task<ApiResult<std::string>> Complete(CompleteData data) override;

private:
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<RestApiService> _restApiService;
    std::shared_ptr<IUserAccountService> _userAccountService;
};

} // namespace Velmora::Rest
