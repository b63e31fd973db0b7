#pragma once
#include "shell/services/analytics/IAnalyticsAdapter.h"

#include "engine/di/Deps.h"

#include <atomic>
#include <memory>

namespace engine { class IAnalyticsClient; }

namespace Velmora::Analytics {

// The adapter over the cloud analytics platform. The platform may answer its dependency
// check on a worker thread; the ready flag is atomic, so the frame thread reads it safely
// at every event.
class SkylogAdapter final : public IAnalyticsAdapter {
public:
    using Interfaces = engine::di::Contracts<IAnalyticsAdapter>;
    // The bound client, else the engine's own.
    using Dependencies = engine::di::Deps<engine::di::Optional<engine::IAnalyticsClient>>;

    explicit SkylogAdapter(std::shared_ptr<engine::IAnalyticsClient> client = nullptr);

    bool IsInitialized() const override { return _state->ready.load(std::memory_order_acquire); }
    engine::Task<bool> Initialize() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<ParameterEvent>& parameters) override;

private:
    // Shared with a pending check, which may answer after this adapter is gone.
    struct State {
        std::atomic<engine::IAnalyticsClient*> defaultApp{nullptr};
        std::atomic<bool> ready{false};
    };
    static engine::Task<bool> Check(std::shared_ptr<State> state, std::shared_ptr<engine::IAnalyticsClient> owner,
                                    engine::IAnalyticsClient& client);
    engine::IAnalyticsClient& Client();

    std::shared_ptr<engine::IAnalyticsClient> _client;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Velmora::Analytics
