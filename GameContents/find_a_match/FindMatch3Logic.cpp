/*
 * Runs the cloud around a tap step: loading a step puts the asked item's picture in the cloud and
 * scales it up, and a tap calls hideSingle before it plays the target's own animation.
 */
#include "GameContents/find_a_match/FindMatch3Logic.h"

#include "GameContents/find_a_match/TapReactions.h"

#include "engine/tween/TransformTweens.h"

namespace GameContents::FindAMatch {

void FindMatch3TapAction::TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle)
{
    hideSingle();
    PlayThen(controller.Get(), indexOfAction, InTurn(std::move(unblocking), nullptr, std::move(end)), 0,
             "FindMatch3TapAction \"" + Name() + "\"");
}

engine::Routine FindMatch3Logic::LoadSingle()
{
    Context().tap.ActionLoadCloud.Raise();
    const size_t asked = size_t(Asked());
    // The cast turns a negative index into a huge one, so this single test rejects both ends of
    // the range.
    if (cloudImage && asked < tapActions.size() && tapActions[asked]) {
        cloudImage->SetSprite(tapActions[asked]->GetCloudIcon());
        cloudImage->SetNativeSize();
    }
    // The tween is not awaited, so the routine ends while the cloud still grows.
    if (cloudTransform)
        engine::DOScale(cloudTransform.Get(), 1.0f, cloudAnimationDuration).SetEase(engine::Ease::OutBack);
    co_return;
}

engine::Routine FindMatch3Logic::HideSingle()
{
    if (cloudTransform) engine::DOScale(cloudTransform.Get(), 0.0f, cloudAnimationDuration).SetEase(engine::Ease::InBack);
    co_return;
}

} // namespace GameContents::FindAMatch
