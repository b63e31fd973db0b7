/*
 * Fills the pauses around a pair's stage: the start only logs the group and pair indices, the end
 * shakes the slots.
 */
#include "SamplePairController.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::ToolkitDragPairs {

engine::Routine SamplePairController::ActionBeforeEndStageAsync()
{
    const auto& pair = groups[size_t(curGroup)].gamePairs[size_t(curPair)];
    if (engine::Transform* slots = pair.staticPart.parent.Get())
        engine::DOShakePosition(slots, shakeTime, engine::Vector3(0.3f, 0.3f, 0));
    // The wait runs even without a slots parent, so the pause lasts shakeTime either way.
    co_await engine::WaitForSeconds{shakeTime};
}

engine::Routine SamplePairController::ActionBeforeStartStageAsync()
{
    engine::Log::Info("Pair " + std::to_string(curGroup) + "." + std::to_string(curPair));
    co_return;
}

} // namespace GameContents::ToolkitDragPairs
