#pragma once
#include <string>

namespace MMP::Analytics {

// The measurement event sender ("shelf-click", "first-start") with its in-memory retry queue.
// Bound by the analytics installer as an eager singleton; its behaviour comes with the measurement sender.
class AnalyticsSender {
public:
    explicit AnalyticsSender(bool enableEventsOnAndroid);
    ~AnalyticsSender();
    AnalyticsSender(const AnalyticsSender&) = delete;
    AnalyticsSender& operator=(const AnalyticsSender&) = delete;

    void TrackShelfClick(const std::string& bundleId, bool isInstalled, const std::string& appsflyerId);
    void Dispose();
};

} // namespace MMP::Analytics
