/*
 * Declares the sender for a press on a promoted app; it keeps a share of the analytics service it
 * is constructed with, and its one reporting call takes the app's ID and position.
 */
#pragma once
#include "shell/services/analytics/IAnalyticsService.h"
#include "shell/services/analytics/IEventsMoreApps.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora::Analytics {

// "get now" on a promoted app of the shelf.
class EventsMoreApps final : public IEventsMoreApps {
public:
    using Interfaces = engine::di::Contracts<IEventsMoreApps>;
    using Dependencies = engine::di::Deps<IAnalyticsService>;

    explicit EventsMoreApps(std::shared_ptr<IAnalyticsService> analytics) : _analytics(std::move(analytics)) {}

    void LogEventGetNowButtonClicked(const std::string& AppID, int position) override;

private:
    std::shared_ptr<IAnalyticsService> _analytics;
};

} // namespace Velmora::Analytics
