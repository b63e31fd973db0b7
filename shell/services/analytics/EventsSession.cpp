/*
 * Measures the gap between launches and the length of the previous session from two times kept in
 * Preferences, and reports both through the analytics service. The constructor reads both stored
 * times into members, and the two senders calculate from those members, so the writes made during
 * this launch do not disturb the results. Because of that, the senders may run in either order.
 */
#include "shell/services/analytics/EventsSession.h"

#include "shell/services/analytics/AnalyticConstants.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

namespace Velmora::Analytics {

// An empty clock is replaced by the system clock, so _clock can be called without a check; a
// caller can pass its own to control the time.
EventsSession::EventsSession(std::shared_ptr<IAnalyticsService> analytics, Clock clock)
    : _analytics(std::move(analytics)), _clock(clock ? std::move(clock) : Clock(&EventsSession::SystemClock)),
      _previousLaunch(Read(LastLaunchTimeKey)), _previousFocused(Read(LastLaunchTimeFocused))
{
}

std::int64_t EventsSession::SystemClock()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A value that is not whole seconds (an older build's reading, a damaged entry) counts as absent.
std::optional<std::int64_t> EventsSession::Read(const char* key)
{
    if (!engine::Preferences::HasKey(key)) return std::nullopt;
    std::string text = engine::Preferences::GetString(key);
    std::int64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end pointer must be checked
    // too: "1700000000.5" parses as far as the dot and is then rejected.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

void EventsSession::Write(const char* key, std::int64_t value)
{
    engine::Preferences::SetString(key, std::to_string(value));
    engine::Preferences::Save();
}

// A reading later than now was taken by a clock that has since gone back: it counts as absent.
std::optional<std::int64_t> EventsSession::Known(const std::optional<std::int64_t>& reading, std::int64_t now)
{
    return reading && *reading <= now ? reading : std::nullopt;
}

void EventsSession::SendTimePreviusSession()
{
    std::int64_t now = _clock();
    std::int64_t interval = 0;
    if (const auto launch = Known(_previousLaunch, now)) {
        interval = now - *launch;
        engine::Log::Info("Time since last launch: " + std::to_string(interval) + " seconds");
    }
    // Written even when no usable earlier launch was found, so that the next launch has a reading
    // to measure from.
    Write(LastLaunchTimeKey, now);
    _analytics->LogEvent(AnalyticConstants::SessionBegin, {{AnalyticConstants::LastSessionInterval, interval}});
}

void EventsSession::CalculateAndSendEventPreviousSessionDuration()
{
    const std::int64_t now = _clock();
    const auto launch = Known(_previousLaunch, now), focused = Known(_previousFocused, now);
    std::int64_t duration = 0;
    // With launch 1000, focus 1600 and now 5000 the duration is 600. A focus time of 900 would
    // precede the launch and leaves 0.
    if (launch && focused && *focused >= *launch) duration = *focused - *launch;
    engine::Log::Info("Application previous session duration: " + std::to_string(duration) + " seconds");
    _analytics->LogEvent(AnalyticConstants::SessionStop, {{AnalyticConstants::Duration, duration}});
}

void EventsSession::RecordLastFocusedTime() { Write(LastLaunchTimeFocused, _clock()); }

} // namespace Velmora::Analytics
