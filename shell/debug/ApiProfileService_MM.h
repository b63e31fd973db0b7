/*
 * Declares the profile decorator and the flags that steer it. The decorator is itself an
 * IApiProfileService, so callers hold it in place of the service it wraps. ShouldFail and the
 * failed results come from the maintenance base.
 */
#pragma once
#include "shell/accounts/IApiProfileService.h"
#include "shell/debug/ApiMaintenanceModeBase.h"

#include <memory>

namespace Velmora::Debugging {

// Which operations of ApiProfileService_MM fail (editor data; read at every call).
struct ApiProfileService_MM_Config {
    bool FailCreateProfile = false;
    bool FailDeleteProfile = false;
    bool FailGetProfile = false;
    bool FailGetStatsProfile = false;
    bool FailUpdateProfile = false;

    // The calls chain, so whatever v returns must be callable again with a name and a field. The
    // names are plain strings, so renaming a flag does not change them.
    template <class V> void Fields(V& v)
    {
        v("FailCreateProfile", FailCreateProfile)("FailDeleteProfile", FailDeleteProfile)("FailGetProfile", FailGetProfile)("FailGetStatsProfile", FailGetStatsProfile)("FailUpdateProfile", FailUpdateProfile);
    }
};

// Answers the maintenance status for the operations told to fail; forwards the rest unchanged.
class ApiProfileService_MM final : public ApiMaintenanceModeBase, public IApiProfileService {
public:
    ApiProfileService_MM(std::shared_ptr<IApiProfileService> wrapped, std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch,
        std::shared_ptr<ApiProfileService_MM_Config> config);

    engine::Task<ApiResult<Profile>> CreateProfileAsync(std::string name, std::string birthdate, std::string avatarName) override;
    engine::Task<ApiResult<Profile>> UpdateProfileAsync(std::string uuid, std::string name, std::string birthdate, std::string avatarName) override;
    engine::Task<ApiResult<std::vector<Profile>>> DeleteProfileAsync(std::string uuid) override;
    engine::Task<ApiResult<ProfileStats>> GetStatsProfileAsync() override;
    engine::Task<ApiResult<std::vector<Profile>>> GetProfileAsync() override;

private:
    // The constructor throws rather than leave this null, so the methods call through it
    // unchecked.
    std::shared_ptr<IApiProfileService> _apiApiProfileService;
    // Shared, so whoever else holds this config can flip a flag on a live decorator.
    std::shared_ptr<ApiProfileService_MM_Config> _config;
};

} // namespace Velmora::Debugging
