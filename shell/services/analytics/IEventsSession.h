/*
 * The contract for reporting session start and previous length, and for recording focus times.
 */
#pragma once

namespace Velmora::Analytics {

class IEventsSession {
public:
    virtual ~IEventsSession() = default;
    virtual void SendTimePreviusSession() = 0;
    virtual void CalculateAndSendEventPreviousSessionDuration() = 0;
    virtual void RecordLastFocusedTime() = 0;
};

} // namespace Velmora::Analytics
