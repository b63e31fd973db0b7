#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/HintElement.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

namespace GameContents::Fenwarlo_find_a_match_0c46a55f {

engine::Routine HintElement::Init()
{
    auto& hints = Context().hints;
    if (removeElement) {
        hints.RemoveSingleTarget(target.Get());
    } else {
        // The hand counts its idle time from this target's arrival.
        hints.ResetTime();
        hints.AddSingleTarget(target.Get());
    }
    Complete();
    co_return;
}

} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f
