// The games endpoint: the plain procedure, with the bearer token.
#include "shell/rest/ApiGamesService.h"

#include "shell/rest/RestApiService.h"
#include "shell/rest/RestCall.h"

namespace Velmora::Rest {

// The pointers are not checked here; Complete dereferences the settings and the account service,
// so both must be set.
ApiGamesService::ApiGamesService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<RestApiService> restApiService,
                                 std::shared_ptr<IUserAccountService> userAccountService)
    : _appSettings(std::move(appSettings)), _restApiService(std::move(restApiService)),
      _userAccountService(std::move(userAccountService))
{
}

engine::Task<ApiResult<std::string>> ApiGamesService::Complete(CompleteData data)
{
    // Both template types matter: the answer is read as a text and the body is a CompleteData. The
    // token is asked for at each call, not kept from construction.
    return Send<std::string, CompleteData>(TokenCall("ApiGamesService", "Complete",
                                                     JoinUrl(_appSettings->ApiUrl(), "games/complete"), Verb::Post,
                                                     _userAccountService->AuthToken()),
                                           std::move(data));
}

} // namespace Velmora::Rest
