#pragma once
#include "shell/services/analytics/ParameterEvent.h"

#include <string>
#include <vector>

namespace Velmora::Analytics {

// Where the event senders hand their events; drops them until the adapter is ready.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual bool IsReady() const = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<ParameterEvent>& parameters) = 0;
};

} // namespace Velmora::Analytics
