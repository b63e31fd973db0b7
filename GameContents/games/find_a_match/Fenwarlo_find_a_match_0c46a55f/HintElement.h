#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"

#include "engine/core/Transform.h"

namespace GameContents::Fenwarlo_find_a_match_0c46a55f {

// Puts `target` into the hint queue as a single target (after restarting the hand's idle wait),
// or with `removeElement` takes one such pair out; completes in the frame it starts.
class HintElement : public Toolkit::GameLogicElementBase {
public:
    engine::Ref<engine::Transform> target;
    bool removeElement = false;

    template <class V>
    void Fields(V& v)
    {
        v("target", target)("removeElement", removeElement);
    }

    engine::Routine Init() override;
};

} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f
