/*
 * Guards the analytics adapter: Initialize starts its set-up, and both LogEvent forms check
 * readiness on each call before passing the event on. An event that comes too early leaves an info
 * line in the log and goes no further.
 */
#include "shell/services/analytics/AnalyticsService.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Velmora::Analytics {

static constexpr const char* kNotInitialized = "[AnalyticsService] [Analytics] Cannot log analytics event - not initialized";

AnalyticsService::AnalyticsService(std::shared_ptr<IAnalyticsAdapter> adapter) : _adapter(std::move(adapter))
{
    // Refused here because IsReady and Initialize use the adapter without a null check.
    if (!_adapter) throw std::invalid_argument("AnalyticsService needs an analytics adapter");
}

void AnalyticsService::Initialize() { _adapter->Initialize().Forget(); }

void AnalyticsService::LogEvent(const std::string& name)
{
    if (!IsReady()) {
        engine::Log::Info(kNotInitialized);
        return;
    }
    engine::Log::Info("[AnalyticsService] [Analytics] Send analytics event: " + name);
    _adapter->LogEvent(name);
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<ParameterEvent>& parameters)
{
    // Same guard as the plain form, but a sent event leaves no log line here.
    if (!IsReady()) {
        engine::Log::Info(kNotInitialized);
        return;
    }
    _adapter->LogEvent(name, parameters);
}

} // namespace Velmora::Analytics
