#pragma once
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"

#include "GameContents/kits/toolkit/steps/SimpleSteps.h"

#include <vector>

namespace GameContents::Fenwarlo_find_a_match_0c46a55f {

// Lays out a row along x each time it is enabled: item n (from 1) at -xPos * n, and step n's
// parts move their targets to +xPos * n, so each step brings its item to the row's origin.
class FindMatch9Logic : public Toolkit::ToolkitBehaviour {
public:
    float xPos = 0;
    std::vector<engine::Ref<engine::Transform>> transforms;
    std::vector<engine::Ref<Toolkit::AnimationElement>> animationElements;

    template <class V>
    void Fields(V& v)
    {
        v("xPos", xPos)("transforms", transforms)("animationElements", animationElements);
    }

protected:
    void OnEnable() override;
};

// A row's item: the cloud variant's target whose animation controller sits on its parent
// object. Found, it plays entry 0 (then the tap is released and the step moves on), entry 1
// queued after it. Until a step binds it, every tap on it is wrong.
class FindMatch9TapAction : public FindAMatch::FindMatch8TapAction {
protected:
    void Awake() override;
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;
};

} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f
