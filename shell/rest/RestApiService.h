#pragma once
#include "httx/Context.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Velmora::Rest {

// Builds the HTTP library's request context once per run: its caches, its logger (which masks
// REST calls by the layer's list), the awaiter and mapper tables with the records' JSON
// mapper. Endpoint services receive it, so the context comes up before their first call.
class RestApiService {
public:
    using BuilderHook = std::function<void(Httx::Context::Builder&)>;

    RestApiService();
    // The same with a hook that may change the builder before the context is made (tests
    // shorten the request time-out so).
    explicit RestApiService(BuilderHook onBeforeInstantiate);

    // Starts the set-up unless ready; readiness comes later, on the frame loop.
    void Initialize();
    bool IsReady() const { return *_isReady; }

    // Caches under "Httx/DiskCache" and "Httx/BundlesCache" of the persistent data folder,
    // sized by `inflateMultiplier`, then the context, made current; `onContextReady` last.
    static void InitializeDefault(std::int32_t version, std::function<void()> onContextReady,
                                  BuilderHook onBeforeInstantiate, std::int32_t inflateMultiplier);

    static constexpr std::int32_t Version = 1;
    static constexpr std::int32_t InflateMultiplier = 32;

private:
    // Shared with the set-up, which may end after this service is gone.
    std::shared_ptr<bool> _isReady = std::make_shared<bool>(false);
    bool _started = false;
    BuilderHook _onBeforeInstantiate;
};

} // namespace Velmora::Rest
