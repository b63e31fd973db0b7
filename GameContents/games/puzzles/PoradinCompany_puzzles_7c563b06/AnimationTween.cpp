/*
 * Builds the catch game's tweens for moving and enlarging items and for sliding a slider to a
 * value, each handed back to the caller.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/AnimationTween.h"

#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

engine::Tween AnimationTween::ItemMoveCenter(engine::Transform* transform, engine::Vector3 position)
{
    // The goal is a world position, unlike the local one in StartAnimations.
    return engine::DOMove(transform, position, MOVE_DURATION);
}

engine::Tween AnimationTween::SliderValue(engine::Slider* slider, float index)
{
    return engine::DOValue(slider, index, SLIDER_DURATION);
}

engine::Tween AnimationTween::ItemUp(engine::Transform* transform)
{
    // The goal is a fixed 1.25, so a repeated call doesn't enlarge the item further.
    return engine::DOScale(transform, UP_SCALE, UP_DONW_DURATION).SetEase(engine::Ease::OutBack);
}

engine::Tween AnimationTween::StartAnimations(engine::Transform* transform1, engine::Transform* transform2)
{
    // Has to come before the move, whose zero goal is measured in the new parent's space.
    transform1->SetParent(transform2, true);
    return engine::DOLocalMove(transform1, engine::Vector3(0, 0, 0), MOVE_DURATION);
}

} // namespace GameContents::PoradinCompany_puzzles_7c563b06
