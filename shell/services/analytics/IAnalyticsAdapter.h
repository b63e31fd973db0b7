#pragma once
#include "shell/services/analytics/ParameterEvent.h"

#include "engine/async/Task.h"

#include <string>
#include <vector>

namespace Velmora::Analytics {

// The only door to the cloud analytics service.
class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;
    // May change on another thread; reads are safe from any thread.
    virtual bool IsInitialized() const = 0;
    // Yields whether the service is ready.
    virtual engine::Task<bool> Initialize() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<ParameterEvent>& parameters) = 0;
};

} // namespace Velmora::Analytics
