#pragma once
#include "shell/accounts/ApiResult.h"
#include "shell/accounts/Device.h"
#include "shell/accounts/IApiAuthorizationService.h"
#include "shell/accounts/LoginData.h"
#include "shell/accounts/LoginRegisterResponse.h"

#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Velmora {

// Signs the parent in (by password or by the stored token) and out; the outcome reaches the
// listeners through the events, the result only says whether the flow may go on signed in.
class ILoginService {
public:
    virtual ~ILoginService() = default;
    virtual engine::EventAccessor<const LoginRegisterResponse&, const std::vector<Device>&> OnLoginSucceeded() = 0;
    virtual engine::EventAccessor<> OnLoggedOut() = 0;
    virtual engine::EventAccessor<const std::vector<Device>&> OnDevicesExceeded() = 0;
    virtual engine::EventAccessor<const std::string&> OnEmailValidationError() = 0;
    virtual engine::EventAccessor<const std::string&> OnPasswordValidationError() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual engine::Task<bool> Login(DeviceIds deviceIdsToDisconnect, LoginData loginData, bool sendEvent) = 0;
    virtual engine::Task<bool> Login(DeviceIds deviceIdsToDisconnect, std::string authToken, bool sendEvent) = 0;
    // Writes the answer to the log without its token or personal data.
    virtual void LogLoginRegisterResponse(const GenericResponse<LoginRegisterResponse>& response) = 0;
    virtual engine::Task<bool> LogOut(bool withoutQuestion) = 0;
};

} // namespace Velmora
