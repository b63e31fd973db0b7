/*
 * Connects the analytics interface to the platform client. Initialize starts the dependency check,
 * whose outcome is published through atomics in a shared State; IsInitialized and the LogEvent
 * overloads read that State, possibly from another thread. Events go to the client stored by a
 * successful check, or before that to the one Client() picks.
 */
#include "shell/services/analytics/SkylogAdapter.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsClient.h"

#include <exception>

namespace Velmora::Analytics {

SkylogAdapter::SkylogAdapter(std::shared_ptr<engine::IAnalyticsClient> client) : _client(std::move(client)) {}

engine::IAnalyticsClient& SkylogAdapter::Client()
{
    if (_client) return *_client;
    return engine::AnalyticsClient::Instance();
}

engine::Task<bool> SkylogAdapter::Initialize() { return Check(_state, _client, Client()); }

// Static, and handed its State and client as arguments, so that nothing after the await touches
// the adapter, which may be gone by then.
engine::Task<bool> SkylogAdapter::Check(std::shared_ptr<State> state, std::shared_ptr<engine::IAnalyticsClient> owner,
                                        engine::IAnalyticsClient& client)
{
    (void)owner; // keeps a bound client alive until it has answered
    // Starts as a failure, so an exception whose text is empty still ends in the error branch.
    engine::AnalyticsDependencyStatus status = engine::AnalyticsDependencyStatus::UnavailableOther;
    std::string failure;
    try {
        status = co_await client.CheckAndFixDependenciesAsync();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // From here on this may run on the platform's worker thread.
    if (failure.empty() && status == engine::AnalyticsDependencyStatus::Available) {
        client.SetAnalyticsCollectionEnabled(true);
        // The client pointer is stored before the ready flag, both with release order, so a thread
        // that sees ready as true also sees the pointer and the enabled collection. Keep this
        // order.
        state->defaultApp.store(&client, std::memory_order_release);
        state->ready.store(true, std::memory_order_release);
        engine::Log::Info("Skylog is ready for use.");
    } else {
        state->ready.store(false, std::memory_order_release);
        std::string what = failure.empty() ? engine::ToString(status) : failure;
        engine::Log::Error("Could not resolve all Skylog dependencies: " + what);
    }
    co_return state->ready.load(std::memory_order_acquire);
}

void SkylogAdapter::LogEvent(const std::string& name)
{
    // Readiness is not tested here; a null pointer merely means that no check has succeeded yet.
    auto* app = _state->defaultApp.load(std::memory_order_acquire);
    (app ? *app : Client()).LogEvent(name);
}

void SkylogAdapter::LogEvent(const std::string& name, const std::vector<ParameterEvent>& parameters)
{
    std::vector<engine::AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    // Each value is sent as text: the double 0.5 goes out as "0.5", and a parameter without a
    // value as an empty string.
    for (const auto& p : parameters) converted.push_back({p.Name(), p.GetValue<std::string>()});
    auto* app = _state->defaultApp.load(std::memory_order_acquire);
    (app ? *app : Client()).LogEvent(name, converted);
}

} // namespace Velmora::Analytics
