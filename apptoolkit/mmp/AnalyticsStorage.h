#pragma once
#include "apptoolkit/mmp/AnalyticsSender.h"

#include <vector>

namespace MMP::Analytics {

// The events whose post failed, in memory only: a new run starts with an empty queue. Held by
// the current engine, so a restarted engine is a new run.
class AnalyticsStorage {
public:
    static void AddEvent(AnalyticsSender::AnalyticsEvent analyticsEvent);
    static std::vector<AnalyticsSender::AnalyticsEvent>& GetEvents();
    static void ClearEvents() { GetEvents().clear(); }
};

} // namespace MMP::Analytics
