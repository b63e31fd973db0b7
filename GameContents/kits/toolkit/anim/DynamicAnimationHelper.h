#pragma once
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include <vector>

namespace GameContents::Toolkit {

// Sets the listed animations of a controller each time it is enabled, or only the first time
// where the module's profile says so (indexes past its table are skipped by the controller).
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
        if (_acted && Context().Profile().helpers.animationHelperOnce) return;
        _acted = true;
        for (int index : indexes) controller->SetAnimation(index, nullptr, 0);
    }

private:
    bool _acted = false;
};

} // namespace GameContents::Toolkit
