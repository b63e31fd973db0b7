/*
 * Creates, changes, deletes and lists the profiles of the signed-in account and fetches their
 * statistics. Nothing is cached in the class, so a caller takes the current profiles from the
 * answers. Update and delete address a profile by its uuid, which becomes part of the URL.
 */
#pragma once
#include "shell/accounts/IApiProfileService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/settings/AppSettings.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora::Rest {

class RestApiService;

// The account's child profiles and their play statistics.
class ApiProfileService final : public IApiProfileService {
public:
    using Dependencies = engine::di::Deps<AppSettings, RestApiService, IUserAccountService>;
    using Interfaces = engine::di::Contracts<IApiProfileService>;

    ApiProfileService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<RestApiService> restApiService,
                      std::shared_ptr<IUserAccountService> userAccountService);

    // An empty argument is left out of the request. The birthdate is passed on as given, with no
    // check of its format here.
    engine::Task<ApiResult<Profile>> CreateProfileAsync(std::string name, std::string birthdate,
                                                        std::string avatarName) override;
    engine::Task<ApiResult<Profile>> UpdateProfileAsync(std::string uuid, std::string name, std::string birthdate,
                                                        std::string avatarName) override;
    engine::Task<ApiResult<std::vector<Profile>>> DeleteProfileAsync(std::string uuid) override;
    engine::Task<ApiResult<ProfileStats>> GetStatsProfileAsync() override;
    engine::Task<ApiResult<std::vector<Profile>>> GetProfileAsync() override;

private:
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<RestApiService> _restApiService;
    std::shared_ptr<IUserAccountService> _userAccountService;
};

} // namespace Velmora::Rest
