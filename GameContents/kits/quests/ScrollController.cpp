/*
 * Slides the landscape's layers by tweens to absolute x targets kept as running totals: Start sets
 * them to one step and ScrollMove grows them, so a scroll raised during a slide aims from the
 * planned place, not the reached one.
 */
#include "GameContents/kits/quests/ScrollController.h"

#include "engine/tween/TransformTweens.h"

namespace GameContents::Quests {

void ScrollController::Start()
{
    currentCloudDistance = cloudDistance;
    currentFogDistance = fogDistance;
    currentTreesDistance = treesDistance;
    currentGroundDistance = groundDistance;
}

void ScrollController::ScrollMove()
{
    if (auto* t = clouds.Get()) engine::DOMoveX(t, -currentCloudDistance, cloudsSpeed);
    if (auto* t = trees.Get()) engine::DOMoveX(t, -currentTreesDistance, treesSpeed);
    if (auto* t = ground.Get()) engine::DOMoveX(t, -currentGroundDistance, groundSpeed);
    if (_fogLayer) {
        if (auto* t = fog.Get()) engine::DOMoveX(t, -currentFogDistance, fogSpeed);
        currentFogDistance += fogDistance;
    } else if (auto* t = _movesQuests ? quests.Get() : nullptr) {
        engine::DOMoveX(t, -currentGroundDistance, groundSpeed);
    }
    // Grown after the tweens have read them: with a step of 10 the ground goes to -10, then -20.
    currentCloudDistance += cloudDistance;
    currentTreesDistance += treesDistance;
    currentGroundDistance += groundDistance;
}

} // namespace GameContents::Quests
