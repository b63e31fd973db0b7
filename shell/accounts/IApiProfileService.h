/*
 * Declares the profile calls as tasks. Creating and updating yield the one profile concerned,
 * while deleting and fetching yield a list.
 */
#pragma once
#include "shell/accounts/ApiResult.h"
#include "shell/accounts/Profile.h"

#include "engine/async/Task.h"

#include <string>
#include <vector>

namespace Velmora {

// The child profiles of the signed-in account and their play statistics.
class IApiProfileService {
public:
    virtual ~IApiProfileService() = default;
    virtual engine::Task<ApiResult<Profile>> CreateProfileAsync(std::string name, std::string birthdate,
                                                                std::string avatarName) = 0;
    virtual engine::Task<ApiResult<Profile>> UpdateProfileAsync(std::string uuid, std::string name,
                                                                std::string birthdate, std::string avatarName) = 0;
    virtual engine::Task<ApiResult<std::vector<Profile>>> DeleteProfileAsync(std::string uuid) = 0;
    // Takes no uuid because the result is keyed by it: look up the profile first, then the
    // section, then the game id.
    virtual engine::Task<ApiResult<ProfileStats>> GetStatsProfileAsync() = 0;
    virtual engine::Task<ApiResult<std::vector<Profile>>> GetProfileAsync() = 0;
};

} // namespace Velmora
