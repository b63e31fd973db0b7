/*
 * Declares signing in, registering and resetting a password as tasks to be awaited. The three
 * sign-in calls yield a LoginResult, where the status of the first envelope decides whether
 * account data or a device list goes with it; the other four yield an ApiResult. After a device
 * limit answer, a caller can sign in again with uuids taken from that list.
 */
#pragma once
#include "shell/accounts/ApiResult.h"

#include "engine/async/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora {

using DeviceIds = std::optional<std::vector<std::string>>;

// The account server's endpoints that work without a bearer token.
class IApiAuthorizationService {
public:
    virtual ~IApiAuthorizationService() = default;
    // With Json::Writer, no ids and an empty list differ: none leaves the key out, an empty list
    // is written as [].
    virtual engine::Task<LoginResult> LoginAsync(std::string email, std::string password,
                                                 DeviceIds deviceIdsToDisconnect) = 0;
    virtual engine::Task<LoginResult> LoginWithTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect,
                                                          bool useCachedResult) = 0;
    virtual engine::Task<LoginResult> CheckTokenAsync(std::string token, DeviceIds deviceIdsToDisconnect) = 0;
    virtual engine::Task<ApiResult<LoginRegisterResponse>> RegisterAsync(std::string email, std::string password) = 0;
    virtual engine::Task<ApiResult<std::string>> GetConfirmationCode(std::string email) = 0;
    virtual engine::Task<ApiResult<std::string>> CheckConfirmationCode(std::string email,
                                                                       std::string confirmationCode) = 0;
    // Takes the code again, so a caller that has checked it first must keep it until this call.
    virtual engine::Task<ApiResult<std::string>> SetPasswordWithConfirmationCode(std::string email,
                                                                                 std::string newPassword,
                                                                                 std::string confirmationCode) = 0;
};

} // namespace Velmora
