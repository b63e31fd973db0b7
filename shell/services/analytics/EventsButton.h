/*
 * Declares the button-click reporter, which sends through the shared analytics service and keeps
 * no state of its own between calls.
 */
#pragma once
#include "shell/services/analytics/IAnalyticsService.h"
#include "shell/services/analytics/IEventsButton.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora::Analytics {

// "button_clicked" with the scene and button ids.
class EventsButton final : public IEventsButton {
public:
    using Interfaces = engine::di::Contracts<IEventsButton>;
    using Dependencies = engine::di::Deps<IAnalyticsService>;

    explicit EventsButton(std::shared_ptr<IAnalyticsService> analytics) : _analytics(std::move(analytics)) {}

    // Takes the scene active at the time of the call, so log before switching scenes.
    void LogEventButtonClicked(const std::string& buttonID) override;
    void LogEventButtonClickedWithCustomScene(const std::string& buttonID, const std::string& customScene) override;

private:
    // Expects a finished scene id but a raw button key, which it maps itself.
    void Send(const std::string& buttonID, const std::string& sceneId);
    std::shared_ptr<IAnalyticsService> _analytics;
};

} // namespace Velmora::Analytics
