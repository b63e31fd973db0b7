#pragma once
#include "apptoolkit/update_app/IParentalGateService.h"

#include <memory>

namespace PelloMi::UpdateApp::Service {

// The prompt's adapter of the shared math gate.
class MathParentalGateService final : public IParentalGateService {
public:
    static constexpr float ShowSeconds = 0.7f;

    ~MathParentalGateService() override { Dispose(); }
    engine::Task<> ShowAsync(engine::CancellationToken token) override;
    engine::Task<bool> WaitForResultAsync(engine::CancellationToken token) override;
    // Pending waits end canceled.
    void Dispose();

private:
    std::shared_ptr<engine::TaskCompletionSource<bool>> _parentGateComplete;
};

} // namespace PelloMi::UpdateApp::Service
