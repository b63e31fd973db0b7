#pragma once
#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"

namespace GameContents::ToolkitDragPairs {

// The sample's pair driver: a finished pair's slots shake before the next pair comes in.
class SamplePairController : public Toolkit::MiniGamePairController {
public:
    float shakeTime = 0.4f;

    template <class V>
    void Fields(V& v)
    {
        MiniGamePairController::Fields(v);
        v("shakeTime", shakeTime);
    }

protected:
    engine::Routine ActionBeforeEndStageAsync() override;
    engine::Routine ActionBeforeStartStageAsync() override;
};

} // namespace GameContents::ToolkitDragPairs
