#pragma once
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace MMP::Analytics {

// The posted attribution record; its members in this order.
struct AdAttributionRequest {
    std::string attributionToken;
    std::string vendorID = "no_vendor";
    std::string bundleID;
    std::string ToJson() const;
};

// Posts the ad-attribution token to the statistics service (iOS only) and announces the outcome.
class AdAttributionSender {
public:
    static inline engine::Event<> OnSentSuccesfully;
    static inline engine::Event<> OnSentFailed;

    // None for an empty token.
    static std::optional<AdAttributionRequest> GetRequest(const std::string& token);
    static engine::Task<> PostAdAttribution(std::string token);
};

} // namespace MMP::Analytics
