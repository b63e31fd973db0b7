#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace KernUtils::SkylogAnalytics {

// The toolkit's entry for an analytics event. The toolkit sends nothing itself: the app hands
// in where its events go (its analytics service); without one an event has no effect.
class SkylogExtensions {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using Sink = std::function<void(const std::string& name, const Parameters& parameters)>;

    static void SendEventWithLog(const std::string& name) { SendEventWithLog(name, {}); }
    static void SendEventWithLog(const std::string& name, const Parameters& parameters);
    // "[SKYLOG] Event: " with the name, then a line per parameter.
    static void DebugLogEvent(const std::string& name, const Parameters& parameters);
    // The app's analytics service; empty to drop events again.
    static void SetSink(Sink sink);
};

} // namespace KernUtils::SkylogAnalytics
