#pragma once
#include "GameContents/toolkit/core/ToolkitBehaviour.h"

namespace GameContents::Fenwarlo_find_a_match_8c0c65ae {

// Marks the point of a tap target at which the hand pointer shows.
class HintTargetTag : public Toolkit::ToolkitBehaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae
