#pragma once
#include "engine/platform/IAnalyticsClient.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace engine {

class Engine;

// The desktop form of the cloud analytics service: every event it accepts is recorded
// (Events()) and appended as one JSON line to "analytics-events.log" in the persistent data
// folder, which keeps its newest events within DefaultLogCap. The dependency check answers on the next frame with the status set by
// SetDependencyStatus (Available unless set). While collection is disabled events are
// dropped quietly, as the service does. An engine service: AnalyticsClient::Instance().
class AnalyticsClient final : public IAnalyticsClient {
public:
    static constexpr const char* LogFileName = "analytics-events.log";

    explicit AnalyticsClient(Engine& engine);
    ~AnalyticsClient() override;
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    static AnalyticsClient& Instance();

    Task<AnalyticsDependencyStatus> CheckAndFixDependenciesAsync() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name) override { LogEvent(name, {}); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    void SetDependencyStatus(AnalyticsDependencyStatus status) { _dependencyStatus = status; }
    bool IsCollectionEnabled() const { return _collection; }
    const std::vector<AnalyticsEvent>& Events() const { return _events; }
    const std::filesystem::path& LogPath() const { return _logPath; }

    // The naming rule of events and parameters.
    static bool IsValidName(const std::string& name);

    // What the log may weigh before it is trimmed to the newest half of its events.
    static constexpr std::uint64_t DefaultLogCap = std::uint64_t(1) << 20;
    void SetLogCap(std::uint64_t bytes) { _logCap = bytes; }

private:
    void Append(const AnalyticsEvent& event);
    void Trim();

    Engine& _engine;
    int _hook;
    AnalyticsDependencyStatus _dependencyStatus = AnalyticsDependencyStatus::Available;
    bool _collection = true;
    bool _logFailed = false;
    bool _leftTrimsRemoved = false; // a trim's temporary that a killed run left, removed at the first event
    std::uint64_t _logCap = DefaultLogCap;
    std::filesystem::path _logPath;
    std::vector<AnalyticsEvent> _events;
    std::vector<std::function<void()>> _nextFrame;
};

} // namespace engine
