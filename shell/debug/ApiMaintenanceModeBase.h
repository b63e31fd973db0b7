#pragma once
#include "shell/accounts/ApiResult.h"
#include "shell/accounts/ErrorCodes.h"
#include "shell/debug/ApiMaintenanceModeBase_Config.h"

#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace Velmora::Debugging {

// Base of the decorators that stand in front of the REST endpoint services to test how the
// app behaves while the server is down for maintenance: a call told to fail answers at once,
// without a request, with the maintenance status.
class ApiMaintenanceModeBase {
public:
    static constexpr int s_statusMaintenance = ErrorCodes::ServiceDownForMaintenance;

    explicit ApiMaintenanceModeBase(std::shared_ptr<ApiMaintenanceModeBase_Config> config);
    virtual ~ApiMaintenanceModeBase() = default;

    // The shared switch (off when none was given).
    bool ForceMaintananceModeOn() const { return _config && _config->ForceMaintananceModeOn(); }

    // "<color=red>FAIL</color> " and the operation's name.
    static void LogFail(const std::string& message);

    template <class T>
    static GenericResponse<T> CreateResonse()
    {
        GenericResponse<T> response;
        response.status = s_statusMaintenance;
        return response;
    }
    template <class T>
    static ApiResult<T> CreateResponseTuple()
    {
        return ApiResult<T>{false, CreateResonse<T>()};
    }

protected:
    // True (and logged) when the operation is to fail: its own flag, or the shared switch.
    bool ShouldFail(bool failFlag, const char* operation) const;

    template <class T>
    static engine::Task<ApiResult<T>> Failed()
    {
        return engine::FromResult(CreateResponseTuple<T>());
    }
    static engine::Task<LoginResult> FailedLogin()
    {
        return engine::FromResult(LoginResult{CreateResonse<JsonObject>(), std::nullopt, std::nullopt});
    }

private:
    std::shared_ptr<ApiMaintenanceModeBase_Config> _config;
};

} // namespace Velmora::Debugging
