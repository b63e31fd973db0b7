/*
 * Sets up the HTTP library's context with the REST layer's logger and JSON mapper. Both
 * constructors run Initialize, which lets one set-up through and passes InitializeDefault a
 * callback that raises the readiness flag.
 */
#include "shell/rest/RestApiService.h"

#include "shell/rest/RestLogMasking.h"
#include "shell/rest/Utf8NorvexJsonUtilityMapper.h"

#include "httx/Loggers/KernDefaultLogger.h"
#include "httx/Requests/Types/Json.h"

namespace Velmora::Rest {

RestApiService::RestApiService() { Initialize(); }

// The hook is stored before the body runs, since Initialize passes it on at once.
RestApiService::RestApiService(BuilderHook onBeforeInstantiate) : _onBeforeInstantiate(std::move(onBeforeInstantiate))
{
    Initialize();
}

void RestApiService::Initialize()
{
    // `_started` covers the gap between starting and becoming ready, when a second call would
    // otherwise begin another set-up.
    if (*_isReady || _started) return;
    _started = true;
    // The callback holds a weak pointer and not `this`: once the service is gone, lock() gives
    // null and nothing is written.
    std::weak_ptr<bool> ready = _isReady;
    InitializeDefault(
        Version,
        [ready] {
            if (auto flag = ready.lock()) *flag = true;
        },
        _onBeforeInstantiate, InflateMultiplier);
}

void RestApiService::InitializeDefault(std::int32_t version, std::function<void()> onContextReady,
                                       BuilderHook onBeforeInstantiate, std::int32_t inflateMultiplier)
{
    using Httx::Requests::Types::Json;
    // The library's default set-up (caches opened off the frame thread, the awaiter and mapper
    // tables), with the REST logger and the records' JSON mapper in place of the library's.
    Httx::Context::InitializeDefault(
        version, std::move(onContextReady),
        [hook = std::move(onBeforeInstantiate)](Httx::Context::Builder& builder) {
            builder.WithLogger(std::make_shared<Httx::Loggers::KernDefaultLogger>("[Httx]", RestLogMasking::Rules()))
                .WithMapper<Json<Httx::Open>, Utf8NorvexJsonUtilityMapper<Httx::Open, Httx::Open>>()
                .WithMapper<Json<>, Utf8NorvexJsonUtilityMapper<Httx::Open, Httx::Open>>();
            // Runs after the logger and mappers are put on the builder; an empty hook is skipped,
            // as calling an empty std::function throws.
            if (hook) hook(builder);
        },
        inflateMultiplier);
}

} // namespace Velmora::Rest
