/*
 * Builds the tweens by which the rotate puzzle's pieces turn and change size, handing each back so
 * the caller can link it or wait for its end.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/AnimationTween.h"

#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace GameContents::PoradinCompany_puzzles_1b7ded77 {

engine::Tween AnimationTween::ItemRotation(engine::Transform* transform, float angle)
{
    // `angle` is the goal, not a step: -180 means half a turn from upright.
    return engine::DOLocalRotate(transform, engine::Vector3(0, 0, angle), DURATION_MOVE);
}

engine::Tween AnimationTween::ItemScale(engine::Transform* transform, float scale)
{
    // OutBack runs briefly past the goal before settling on it.
    return engine::DOScale(transform, scale, DURATION_MOVE).SetEase(engine::Ease::OutBack);
}

engine::Tween AnimationTween::FinisGame(engine::Transform* transform, float scale)
{
    return engine::DOScale(transform, scale, DURATION_SCALE).SetEase(engine::Ease::OutBack);
}

} // namespace GameContents::PoradinCompany_puzzles_1b7ded77
