/*
 * Decides for every decorator whether a call fails, and logs it if so.
 */
#include "shell/debug/ApiMaintenanceModeBase.h"

#include "engine/core/Log.h"

namespace Velmora::Debugging {

ApiMaintenanceModeBase::ApiMaintenanceModeBase(std::shared_ptr<ApiMaintenanceModeBase_Config> config)
    : _config(std::move(config))
{
}

void ApiMaintenanceModeBase::LogFail(const std::string& message)
{
    engine::Log::Info("<color=red>FAIL</color> " + message);
}

bool ApiMaintenanceModeBase::ShouldFail(bool failFlag, const char* operation) const
{
    // With failFlag false and a null config the switch reads as off, so nothing is logged.
    if (!failFlag && !ForceMaintananceModeOn()) return false;
    LogFail(operation);
    return true;
}

} // namespace Velmora::Debugging
