/*
 * Starts a cloud's drift from wherever the scene placed it: x = 2 glides to 10, x = 0 stays put.
 */
#include "GameContents/kits/lantorix_kit/SceneDecor.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::LantorixKit {

void CloudFlyController::Start()
{
    const auto p = GetTransform()->Position();
    engine::DOMove(GetTransform(), {5 * p.x, p.y, p.z}, 100.0f);
}

} // namespace GameContents::LantorixKit
