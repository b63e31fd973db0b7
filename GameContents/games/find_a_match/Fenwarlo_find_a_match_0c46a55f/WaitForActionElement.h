#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"

#include "engine/async/CancellationToken.h"

namespace GameContents::Fenwarlo_find_a_match_0c46a55f {

// Holds the step list until an action in the scene (a control or an animation event bound to
// Activate) releases it. The source is the module's, not the step's: activating any instance,
// the template a control refers to included, releases the running wait. Each wait starts on a
// fresh source, so an activation before it has started is lost.
class WaitForActionElement : public Toolkit::GameLogicElementBase {
public:
    // The module's source (ModuleContext::Family), made on first use.
    struct Source {
        engine::CancellationTokenSource tokenSource;
    };

    template <class V>
    void Fields(V&)
    {
    }

    engine::Routine Init() override;
    void Activate();
    // Cancels the module's current source.
    static void StaticActivate(Toolkit::ModuleContext& context);
};

} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f
