#pragma once
#include "GameContents/toolkit/anim/DynamicAnimationController.h"

#include <vector>

namespace GameContents::Toolkit {

// Sets the listed animations of a controller each time it is enabled (indexes past its table
// are skipped by the controller).
class DynamicAnimationHelper : public ToolkitBehaviour {
public:
    engine::Ref<DynamicAnimationController> controller;
    std::vector<int> indexes;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller)("indexes", indexes);
    }

protected:
    void OnEnable() override
    {
        if (!controller) return;
        for (int index : indexes) controller->SetAnimation(index, nullptr, 0);
    }
};

} // namespace GameContents::Toolkit
