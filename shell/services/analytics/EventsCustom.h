/*
 * Declares the general event sender, a set of LogEvent overloads over the shared analytics
 * service. The number of strings passed picks the overload and so the parameters that go with the
 * event.
 */
#pragma once
#include "shell/services/analytics/IAnalyticsService.h"
#include "shell/services/analytics/IEventsCustom.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora::Analytics {

// Named events with a mapped scene id and unmapped button, category, subcategory and game.
class EventsCustom final : public IEventsCustom {
public:
    using Interfaces = engine::di::Contracts<IEventsCustom>;
    using Dependencies = engine::di::Deps<IAnalyticsService>;

    explicit EventsCustom(std::shared_ptr<IAnalyticsService> analytics) : _analytics(std::move(analytics)) {}

    void LogEvent(const std::string& message) override;
    void LogEvent(const std::string& nameEvent, const std::string& sceneID) override;
    // The third string is a button; adding a fourth makes it a category instead.
    void LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& buttonID) override;
    void LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& category,
                  const std::string& subcategory) override;
    // All arguments are strings, so the compiler will not notice a category and subcategory given
    // in the wrong order.
    void LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& category,
                  const std::string& subcategory, const std::string& gameID) override;

private:
    std::shared_ptr<IAnalyticsService> _analytics;
};

} // namespace Velmora::Analytics
