#pragma once
#include "GameContents/kits/game_controller_base/DragConditions.h"
#include "GameContents/kits/game_controller_base/DropCallback.h"

#include "engine/core/Vector.h"

namespace engine {
class Camera;
}

namespace GameContents::GameControllerKit {

// Where the pointer is in the world as `camera` (the main camera when null) sees it, at depth `z`.
engine::Vector3 PointerInWorld(engine::Camera* camera, float z);

// A move of the piece whose rule is `own` onto the thing whose rule is `other`: a miss unless
// both have one and they are of different kinds, then right or wrong by the piece's rule.
MoveResult JudgeMove(const DragConditionBase* own, const DragConditionBase* other);

} // namespace GameContents::GameControllerKit
