/*
 * Declares the calls on the signed-in account as tasks; no call names the account in its
 * parameters.
 */
#pragma once
#include "shell/accounts/AccountResponses.h"
#include "shell/accounts/ApiResult.h"
#include "shell/accounts/UserSettingsData.h"

#include "engine/async/Task.h"

#include <string>

namespace Velmora {

// The endpoints of the signed-in account.
class IApiUserService {
public:
    virtual ~IApiUserService() = default;
    // Both parameters are plain strings, so swapped arguments still compile; the current password
    // comes first, as in ChangeEmail.
    virtual engine::Task<ApiResult<std::string>> SetPassword(std::string password, std::string newPassword) = 0;
    virtual engine::Task<ApiResult<std::string>> Logout() = 0;
    virtual engine::Task<ApiResult<DeleteUserResponse>> Delete(std::string password) = 0;
    virtual engine::Task<ApiResult<ChangeEmailResponse>> ChangeEmail(std::string password, std::string newEmail) = 0;
    // Takes no address, unlike ChangeEmail, so the caller does not supply the new one again.
    virtual engine::Task<ApiResult<std::string>> ChangeEmailRetry() = 0;
    virtual engine::Task<ApiResult<std::string>> ChangeEmailConfirm(std::string confirmationCode) = 0;
    virtual engine::Task<ApiResult<std::string>> UpdateSettings(UserSettingsData settingsData) = 0;
};

} // namespace Velmora
