/*
 * Starts one long move when the cloud starts: from x = -3 it drifts to -15, while at x = 0 it
 * stays put.
 */
#include "GameContents/LantorixManagement_alchemy_3ceca9df/Scenes.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::LantorixManagement_alchemy_3ceca9df {

void CloudFlyController::Start()
{
    auto p = GetTransform()->Position();
    engine::DOMove(GetTransform(), {5 * p.x, p.y, p.z}, 100.0f);
}

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df
