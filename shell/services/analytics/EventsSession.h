#pragma once
#include "shell/services/analytics/IAnalyticsService.h"
#include "shell/services/analytics/IEventsSession.h"

#include "engine/di/Deps.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Velmora::Analytics {

// Session start and length. Times are wall-clock Unix seconds, kept as whole-number text
// under "LAST_LAUNCH_TIME_KEY" (this launch) and "LAST_LAUNCH_TIME_FOCUSED" (the last pause,
// resume or focus change), so they mean the same from one launch to the next. The previous
// launch's readings are taken when this object is made, before this launch replaces them.
class EventsSession final : public IEventsSession {
public:
    static constexpr const char* LastLaunchTimeKey = "LAST_LAUNCH_TIME_KEY";
    static constexpr const char* LastLaunchTimeFocused = "LAST_LAUNCH_TIME_FOCUSED";

    // Unix seconds now.
    using Clock = std::function<std::int64_t()>;

    using Interfaces = engine::di::Contracts<IEventsSession>;
    using Dependencies = engine::di::Deps<IAnalyticsService>;

    explicit EventsSession(std::shared_ptr<IAnalyticsService> analytics, Clock clock = nullptr);

    // "session_begin" with the seconds since the previous launch (0 on the first launch);
    // records this launch.
    void SendTimePreviusSession() override;
    // "session_stop" with the previous session's length: its last recorded focus change minus
    // its launch (0 unless both exist, are in order and are no later than now).
    void CalculateAndSendEventPreviousSessionDuration() override;
    void RecordLastFocusedTime() override;

    static std::int64_t SystemClock();

private:
    static std::optional<std::int64_t> Read(const char* key);
    static std::optional<std::int64_t> Known(const std::optional<std::int64_t>& reading, std::int64_t now);
    static void Write(const char* key, std::int64_t value);

    std::shared_ptr<IAnalyticsService> _analytics;
    Clock _clock;
    std::optional<std::int64_t> _previousLaunch;
    std::optional<std::int64_t> _previousFocused;
};

} // namespace Velmora::Analytics
