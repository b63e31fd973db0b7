#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

namespace GameContents::FindAMatch {

// Marks the point of a tap target at which the hand pointer shows.
class HintTargetTag : public Toolkit::ToolkitBehaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace GameContents::FindAMatch
