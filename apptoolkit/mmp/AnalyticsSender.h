#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace MMP::Analytics {

// The measurement event sender ("shelf-click", "first-start") with its in-memory retry queue:
// every post is stamped afresh, a failed one is queued and resent by a loop that lives as
// long as the sender.
class AnalyticsSender {
public:
    struct AbTestVariant {
        std::string experiment_key;
        std::string variant_key;
    };

    // One posted document. The track operations set the type and the payload (compact JSON
    // text, "null" for none); a post stamps the rest.
    struct AnalyticsEvent {
        std::string bundle_id;
        std::string platform;
        std::string device;
        std::string vendor_id;
        std::string event_type;
        int64_t timestamp = 0;
        std::string payload = "null";
    };

    static constexpr const char* GuidKey = "mmp_guid";
    static constexpr const char* FirstStartKey = "FirstStartCompleted";
    static constexpr const char* ShelfHashKey = "shelf-hash";
    static constexpr float OfflineWaitSeconds = 10.0f;
    static constexpr float ResendWaitSeconds = 30.0f;

    explicit AnalyticsSender(bool enableEventsOnAndroid);
    ~AnalyticsSender();
    AnalyticsSender(const AnalyticsSender&) = delete;
    AnalyticsSender& operator=(const AnalyticsSender&) = delete;

    bool FirstInstall() const { return _firstInstall; }
    static std::string GUID();
    static void SetGUID(const std::string& guid);

    void TrackShelfClick(const std::string& bundleId, bool isInstalled, const std::string& appsflyerId);
    // Once per install: only while the install has no shelf metadata yet and no earlier start sent it.
    void TrackFirstStart(const std::optional<AbTestVariant>& abTestVariant, const std::string& appsflyerId);
    void Dispose();

    static std::string GetCurrentPlatform();
    static std::string GetDeviceVendorId() { return GUID(); }
    static int64_t GetUnixTimestamp();
    static bool HasShelfHash();
    // The document as posted: all seven members, nulls kept.
    static std::string ToJson(const AnalyticsEvent& analyticsEvent);

private:
    void Initialize();
    engine::Task<> ResendLoop(engine::CancellationToken token);
    void ResendQueue();
    engine::Task<> Send(AnalyticsEvent analyticsEvent, engine::CancellationToken token);
    void StartSend(AnalyticsEvent analyticsEvent);

    bool _enableEventsOnAndroid;
    bool _firstInstall = false;
    std::optional<engine::CancellationTokenSource> _cts;
};

} // namespace MMP::Analytics
