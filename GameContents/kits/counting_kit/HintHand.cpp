/*
 * Runs a hint hand's gesture as a chain of completion callbacks. A start method stores the
 * caller's callback and plays the press; StepOne_Complete then hands over to the form's
 * AfterPress, which leads through any movement to the release and StepTwo_Complete. That last step
 * fades the hand, calls back and destroys it. A missing animation does not break the chain, since
 * PlayOnce then goes straight to the next step.
 */
#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::CountingKit {

void HintHand::PlayOnce(const std::string& animation, std::function<void()> next)
{
    auto* rig = rigVisual.Get();
    const engine::SkeletonClip* clip = nullptr;
    if (rig && rig->GetSkeletonData()) clip = rig->GetSkeletonData()->FindAnimation(animation);
    if (!clip || !rig->GetAnimationState()) {
        engine::Log::Warning("[Hint] the hand " + GetSceneObject()->Name() + " has no animation \"" + animation + "\"");
        next();
        return;
    }
    auto entry = rig->GetAnimationState()->SetAnimation(0, clip, false);
    // The flag is shared so that copies of the handler see the same mark; `next` runs once per
    // play even if the entry reports completion again.
    auto done = std::make_shared<bool>(false);
    entry->OnComplete().Add([done, next = std::move(next)](engine::TrackEntry*) {
        if (*done) return;
        *done = true;
        next();
    });
}

void HintHand::StepOne_Complete() { AfterPress(); }

void HintHand::StepTwo_Complete()
{
    auto finish = [this] {
        // The hand always goes, even when its caller left no callback.
        if (eventHint) eventHint();
        engine::Object::Destroy(GetSceneObject());
    };
    // Without a visual there is nothing to fade, so the callback and the removal happen at once.
    if (!rigVisual) {
        finish();
        return;
    }
    engine::DOFade(rigVisual, 0.0f, DURATION_FADE).OnComplete(finish);
}

void HintTap::TapAnimation(std::function<void()> callback)
{
    eventHint = std::move(callback);
    _tapped = 0;
    PlayOnce(tapAnimation, [this] { StepOne_Complete(); });
}

void HintTap::TapAnimation(engine::Transform* target, std::function<void()> callback)
{
    _follow = target;
    LateUpdate();
    TapAnimation(std::move(callback));
}

void HintTap::MoveAnimation(engine::Vector3 move, std::function<void()> callback)
{
    // The flags and the point are set before the press starts, because a missing press animation
    // makes PlayOnce reach AfterPress, which reads them, within this very call.
    _moves = true;
    _move = move;
    TapAnimation(std::move(callback));
}

void HintTap::Animation(engine::Vector3 move, std::function<void()> callback)
{
    _releaseAfterMove = true;
    MoveAnimation(move, std::move(callback));
}

void HintTap::LateUpdate()
{
    // A target that is gone leaves the hand at its last position.
    if (auto* target = _follow.Get()) GetTransform()->SetPosition(target->Position());
}

void HintTap::AfterPress()
{
    if (_moves && _releaseAfterMove) {
        engine::DOMove(GetTransform(), _move, MOVE_DURATION).OnComplete([this] {
            PlayOnce(releaseAnimation, [this] { StepTwo_Complete(); });
        });
        return;
    }
    if (_moves) {
        // The release plays while the hand travels.
        engine::DOMove(GetTransform(), _move, MOVE_DURATION);
        PlayOnce(releaseAnimation, [this] { StepTwo_Complete(); });
        return;
    }
    // Counts finished releases. With `taps` 2, the first release makes `_tapped` 1 and presses
    // again, the second makes it 2 and goes on to the fade. A `taps` of 0 still gives one tap,
    // since the count is tested after the release.
    PlayOnce(releaseAnimation, [this] {
        if (++_tapped < taps) PlayOnce(tapAnimation, [this] { StepOne_Complete(); });
        else StepTwo_Complete();
    });
}

void HintDrag::TapAnimation(engine::Vector3 target, std::function<void()> callback)
{
    to = target;
    eventHint = std::move(callback);
    PlayOnce(tapAnimation, [this] { StepOne_Complete(); });
}

void HintDrag::AfterPress()
{
    engine::DOMove(GetTransform(), to, DURATION).OnComplete([this] { ReleaseAnimation(); });
}

void HintDrag::ReleaseAnimation() { PlayOnce(releaseAnimation, [this] { StepTwo_Complete(); }); }

} // namespace GameContents::CountingKit
