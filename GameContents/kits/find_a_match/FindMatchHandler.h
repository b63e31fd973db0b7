#pragma once
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"

namespace GameContents::FindAMatch {

// The drag game's drop handler: a right drop also makes the hole's character react.
class FindMatchHandler : public Toolkit::HandlerWithActivator {
public:
    template <class V>
    void Fields(V& v)
    {
        HandlerWithActivator::Fields(v);
    }

    bool Interaction(engine::Transform* caller, engine::Transform* callee) override;
};

} // namespace GameContents::FindAMatch
