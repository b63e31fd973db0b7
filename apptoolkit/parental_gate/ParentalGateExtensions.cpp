/*
 * Turns the gate's two callbacks into one awaitable bool: both lambdas passed to Show hold copies
 * of the same completion source, so the callback that runs completes the task already returned.
 */
#include "apptoolkit/parental_gate/ParentalGateExtensions.h"

#include "apptoolkit/parental_gate/ParentalGateMath.h"

#include "engine/core/Log.h"

namespace ParentalGateMathUtils {

engine::Task<bool> ParentalGateExtensions::ShowAsync(ParentalGate* gate, bool withAnimation)
{
    engine::TaskCompletionSource<bool> result;
    if (!gate) {
        // Without a gate nothing meant for adults may open.
        engine::Log::Error("ParentalGateExtensions: no parental gate to show; the gate counts as failed");
        // Completed before it is returned, so awaiting it yields false without waiting.
        result.TrySetResult(false);
        return result.GetTask();
    }
    gate->Show([result]() mutable { result.TrySetResult(true); }, [result]() mutable { result.TrySetResult(false); },
               withAnimation);
    return result.GetTask();
}

} // namespace ParentalGateMathUtils
