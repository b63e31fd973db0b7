/*
 * Decides whether a piece offers its hint and animates its change of picture when it settles.
 */
#include "GameContents/kits/find_a_match/FindMatch13ElementActivator.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::FindAMatch {

bool FindMatch13ElementActivator::OffersHint()
{
    return _isTrueObject || !Context().Profile().families.Get<FindMatch13Settings>().onlyTrueObjectsHint;
}

void FindMatch13ElementActivator::Settle(engine::Transform* piece)
{
    // Only the shrink follows `duration`; at the default 0.5 s it ends 0.1 s after the two fades.
    engine::DOScale(piece, 0.35f, duration);
    if (targetGraphic) engine::DOFade(targetGraphic.Get(), 0.0f, 0.4f);
    if (activation) engine::DOFade(activation.Get(), 1.0f, 0.4f);
}

} // namespace GameContents::FindAMatch
