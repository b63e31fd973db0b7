#pragma once
#include "engine/async/Task.h"

#include <string>

namespace MMP::Analytics {

// Keeps the ad-attribution token until its post succeeds (iOS only).
class IAdAttributionTokenService {
public:
    virtual ~IAdAttributionTokenService() = default;
    virtual std::string Token() const = 0;
    // Starts the post; a fire-and-forget task.
    virtual engine::Task<> TrackFirstStart() = 0;
};

} // namespace MMP::Analytics
