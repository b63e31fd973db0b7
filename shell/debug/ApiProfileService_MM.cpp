/*
 * Stands between callers and the real profile service so that single operations, or all of them,
 * can be made to fail. Every method follows one path: ShouldFail combines the method's own flag
 * with the shared switch, a true answer yields a ready failed result, and a false one forwards the
 * call. The decorator keeps no profile data, so a failed call leaves nothing to undo.
 */
#include "shell/debug/ApiProfileService_MM.h"

#include <stdexcept>
#include <utility>

namespace Velmora::Debugging {

// A null config becomes one with all flags off, which leaves the shared switch alone in control.
ApiProfileService_MM::ApiProfileService_MM(std::shared_ptr<IApiProfileService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
    std::shared_ptr<ApiProfileService_MM_Config> config)
    : ApiMaintenanceModeBase(std::move(sharedSwitch)), _apiApiProfileService(std::move(wrapped)),
      _config(config ? std::move(config) : std::make_shared<ApiProfileService_MM_Config>())
{
    if (!_apiApiProfileService) throw std::invalid_argument("ApiProfileService_MM needs the service it wraps");
}

engine::Task<ApiResult<Profile>> ApiProfileService_MM::CreateProfileAsync(std::string name, std::string birthdate, std::string avatarName)
{
    if (ShouldFail(_config->FailCreateProfile, "CreateProfileAsync")) return Failed<Profile>();
    // The strings are moved only here, after the check, so a failed call never touches the wrapped
    // service.
    return _apiApiProfileService->CreateProfileAsync(std::move(name), std::move(birthdate), std::move(avatarName));
}

engine::Task<ApiResult<Profile>> ApiProfileService_MM::UpdateProfileAsync(std::string uuid, std::string name, std::string birthdate, std::string avatarName)
{
    if (ShouldFail(_config->FailUpdateProfile, "UpdateProfileAsync")) return Failed<Profile>();
    return _apiApiProfileService->UpdateProfileAsync(std::move(uuid), std::move(name), std::move(birthdate), std::move(avatarName));
}

engine::Task<ApiResult<std::vector<Profile>>> ApiProfileService_MM::DeleteProfileAsync(std::string uuid)
{
    // The failed result must carry the list type, since a deletion answers with profiles and not
    // with a single one.
    if (ShouldFail(_config->FailDeleteProfile, "DeleteProfileAsync")) return Failed<std::vector<Profile>>();
    return _apiApiProfileService->DeleteProfileAsync(std::move(uuid));
}

engine::Task<ApiResult<ProfileStats>> ApiProfileService_MM::GetStatsProfileAsync()
{
    if (ShouldFail(_config->FailGetStatsProfile, "GetStatsProfileAsync")) return Failed<ProfileStats>();
    return _apiApiProfileService->GetStatsProfileAsync();
}

engine::Task<ApiResult<std::vector<Profile>>> ApiProfileService_MM::GetProfileAsync()
{
    if (ShouldFail(_config->FailGetProfile, "GetProfileAsync")) return Failed<std::vector<Profile>>();
    return _apiApiProfileService->GetProfileAsync();
}

} // namespace Velmora::Debugging
