/*
 * Places the pointer in the world and sorts a drop into miss, right or wrong.
 */
#include "GameContents/kits/game_controller_base/DropJudgement.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace GameContents::GameControllerKit {

engine::Vector3 PointerInWorld(engine::Camera* camera, float z)
{
    if (!camera) camera = engine::Camera::Main();
    engine::Vector3 p = engine::Input::MousePosition();
    if (camera) p = camera->ScreenToWorldPoint(p);
    p.z = z;
    return p;
}

MoveResult JudgeMove(const DragConditionBase* own, const DragConditionBase* other)
{
    // The null tests come first because the rule is called through `own`; two items with equal
    // numbers are still a miss.
    if (!other || !own || !own->IsDifferentEntityTypes(other)) return MoveResult::Miss;
    return own->CheckCondition(other) ? MoveResult::Correct : MoveResult::Wrong;
}

} // namespace GameContents::GameControllerKit
