/*
 * Keeps a list of events in a service of the current engine; adding, reading and clearing share
 * the one reference GetEvents returns.
 */
#include "apptoolkit/mmp/AnalyticsStorage.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace MMP::Analytics {

namespace {
struct QueuedEvents {
    std::vector<AnalyticsSender::AnalyticsEvent> events;
};
} // namespace

void AnalyticsStorage::AddEvent(AnalyticsSender::AnalyticsEvent analyticsEvent)
{
    // Logged before the move below, which leaves the event's text unspecified.
    engine::Log::Info("eventToAddL: " + analyticsEvent.event_type);
    GetEvents().push_back(std::move(analyticsEvent));
}

std::vector<AnalyticsSender::AnalyticsEvent>& AnalyticsStorage::GetEvents()
{
    return engine::Engine::Current().Service<QueuedEvents>().events;
}

} // namespace MMP::Analytics
