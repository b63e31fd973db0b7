#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace PelloMi::UpdateApp::Service {

// The gate an adult passes before the prompt opens the store.
class IParentalGateService {
public:
    virtual ~IParentalGateService() = default;
    // Opens the gate; finishes once it has appeared.
    virtual engine::Task<> ShowAsync(engine::CancellationToken token) = 0;
    // True when the adult answered, false when the gate was closed.
    virtual engine::Task<bool> WaitForResultAsync(engine::CancellationToken token) = 0;
};

} // namespace PelloMi::UpdateApp::Service
