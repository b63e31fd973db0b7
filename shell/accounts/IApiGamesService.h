#pragma once
#include "shell/accounts/ApiResult.h"
#include "shell/accounts/CompleteData.h"

#include "engine/async/Task.h"

#include <string>

namespace Velmora {

// The upload of game completions.
class IApiGamesService {
public:
    virtual ~IApiGamesService() = default;
    virtual engine::Task<ApiResult<std::string>> Complete(CompleteData data) = 0;
};

} // namespace Velmora
