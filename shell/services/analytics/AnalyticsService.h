#pragma once
#include "shell/services/analytics/IAnalyticsAdapter.h"
#include "shell/services/analytics/IAnalyticsService.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <memory>

namespace Velmora::Analytics {

// Passes events to the adapter once it is ready; until then they are dropped (never queued).
class AnalyticsService final : public IAnalyticsService, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Contracts<IAnalyticsService>;
    using Dependencies = engine::di::Deps<IAnalyticsAdapter>;

    explicit AnalyticsService(std::shared_ptr<IAnalyticsAdapter> adapter);

    // Starts the adapter's set-up without waiting for it.
    void Initialize() override;
    bool IsReady() const override { return _adapter->IsInitialized(); }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<ParameterEvent>& parameters) override;

private:
    std::shared_ptr<IAnalyticsAdapter> _adapter;
};

} // namespace Velmora::Analytics
