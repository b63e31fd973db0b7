#pragma once

namespace KernUtils {

// The engine's own usage analytics and performance reporting. Nothing here sends anything;
// the switches record what the app asked for.
struct EngineAnalytics {
    static inline bool deviceStatsEnabled = true;
    static inline bool enabled = true;
    static inline bool performanceReportingEnabled = true;
    static inline bool limitUserTracking = false;
    static inline bool initializeOnStartup = true;

    static void SwitchOff()
    {
        deviceStatsEnabled = false;
        enabled = false;
        performanceReportingEnabled = false;
        limitUserTracking = true;
        initializeOnStartup = false;
    }
    static void Reset()
    {
        deviceStatsEnabled = true;
        enabled = true;
        performanceReportingEnabled = true;
        limitUserTracking = false;
        initializeOnStartup = true;
    }
};

} // namespace KernUtils
