#pragma once
#include "engine/async/Task.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class AnalyticsDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

const char* ToString(AnalyticsDependencyStatus status);

// One parameter of an event: text, a whole number or a fraction.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    std::chrono::system_clock::time_point time;
};

// The cloud analytics service. Event and parameter names are 1 to 40 letters, digits and
// underscores, beginning with a letter; the service drops what breaks the rule.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    // Checks (and where it can, fixes) what the service needs on the device.
    virtual Task<AnalyticsDependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace engine
