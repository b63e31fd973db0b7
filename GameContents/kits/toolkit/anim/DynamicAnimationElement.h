#pragma once
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"

namespace GameContents::Toolkit {

// A step that sets one entry of a character's animation table, then waits `delayTime`.
class DynamicAnimationElement : public GameLogicElementBase {
public:
    int delayTime = 0;
    int index = 0;
    engine::Ref<DynamicAnimationController> controller;

    template <class V>
    void Fields(V& v)
    {
        v("delayTime", delayTime)("index", index)("controller", controller);
    }
    engine::Routine Init() override;
};

} // namespace GameContents::Toolkit
