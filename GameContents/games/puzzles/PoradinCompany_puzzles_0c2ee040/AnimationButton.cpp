/*
 * Pulses the button's own transform when TapItem is called: up to 1.1 times its size and back to
 * 1.0, a tenth of a second each way, in a sequence linked to its scene object.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/AnimationButton.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/AnimationTween.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

void AnimationButton::TapItem()
{
    auto* t = GetTransform();
    engine::Sequence::Create()
        .Append(engine::DOScale(t, AnimationTween::CalculatScale(TAP_SCALE, TAP_PERCENT), TAP_DURATION))
        .Append(engine::DOScale(t, TAP_SCALE, TAP_DURATION))
        .SetLink(GetSceneObject());
}

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040
