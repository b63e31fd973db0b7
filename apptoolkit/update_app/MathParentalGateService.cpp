/*
 * Turns the gate's two callbacks into one awaitable result. ShowAsync stores a new completion
 * source and opens the gate, WaitForResultAsync awaits that source, and Dispose cancels it. A wait
 * without an earlier ShowAsync gives false.
 */
#include "apptoolkit/update_app/MathParentalGateService.h"

#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"

namespace PelloMi::UpdateApp::Service {

engine::Task<> MathParentalGateService::ShowAsync(engine::CancellationToken token)
{
    // The answer's source exists before the gate can answer, so no answer is lost.
    auto complete = std::make_shared<engine::TaskCompletionSource<bool>>();
    _parentGateComplete = complete;
    auto* gate = ParentalGateMathUtils::ParentalGate::GetInstance(false);
    if (!gate) {
        engine::Log::Error("[UpdateAppService] the parental gate is missing");
        // Settled at once, so a following wait returns false and does not hang.
        complete->TrySetResult(false);
        co_return;
    }
    // The callbacks own the source and do not touch this service, so they may fire after Dispose.
    gate->Show([complete] { complete->TrySetResult(true); }, [complete] { complete->TrySetResult(false); }, true);
    co_await engine::Tasks::Delay(ShowSeconds, token);
}

engine::Task<bool> MathParentalGateService::WaitForResultAsync(engine::CancellationToken token)
{
    if (!_parentGateComplete) co_return false;
    // The local copy keeps the source alive if Dispose resets the member during the wait.
    auto complete = _parentGateComplete;
    if (token.CanBeCanceled()) {
        const int id = token.Register([complete] { complete->TrySetCanceled(); });
        // Removes the cancel callback however the wait ends, by result or by cancellation.
        struct Unregister {
            engine::CancellationToken token;
            int id;
            ~Unregister() { token.Unregister(id); }
        } unregister{token, id};
        co_return co_await complete->GetTask();
    }
    co_return co_await complete->GetTask();
}

void MathParentalGateService::Dispose()
{
    if (_parentGateComplete) _parentGateComplete->TrySetCanceled();
    _parentGateComplete.reset();
}

} // namespace PelloMi::UpdateApp::Service
