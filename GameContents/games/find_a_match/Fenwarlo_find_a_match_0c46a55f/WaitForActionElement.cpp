/*
 * Suspends a step until its module's shared cancellation source is cancelled, checking once a
 * frame; cancelling here means "go on", not "abort".
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/WaitForActionElement.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

namespace GameContents::Fenwarlo_find_a_match_0c46a55f {

engine::Routine WaitForActionElement::Init()
{
    // The element can be destroyed while the routine is suspended, so this reference is tested
    // after each frame before Complete() touches the object.
    engine::Ref<WaitForActionElement> self(this);
    auto& source = Context().Family<Source>();
    // The old source is dropped as it is, cancelled or not.
    source.tokenSource = engine::CancellationTokenSource();
    while (!source.tokenSource.IsCancellationRequested()) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    Complete();
}

void WaitForActionElement::Activate() { StaticActivate(Context()); }

void WaitForActionElement::StaticActivate(Toolkit::ModuleContext& context)
{
    context.Family<Source>().tokenSource.Cancel();
}

} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f
