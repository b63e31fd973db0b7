#pragma once
#include "GameContents/toolkit/anim/DynamicAnimationController.h"

#include <vector>

namespace GameContents::Fenwarlo_maze_af74f2d2 {

// Sets the listed animations of a controller each time it is enabled.
class DynamicAnimationHelper : public Toolkit::ToolkitBehaviour {
public:
    engine::Ref<Toolkit::DynamicAnimationController> controller;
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

} // namespace GameContents::Fenwarlo_maze_af74f2d2
