/*
 * Drives one bee, with the profile's bee form choosing the channels it listens to, the press
 * handler that counts and the way it leaves. For FlyIn and TwoTouches a station event runs
 * StartBee, then InBee, then ClickBee, which opens the bee to clicks. A press leads to OutBee, and
 * NextQuest raises the bee channel for the forms that use it. The flags `tap`, `click` and
 * `_arrived` carry the state between presses, while the canvas group decides when a press can
 * land.
 */
#include "GameContents/kits/quests/BeeController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Quests {

// The two forms that come in through InBee start see-through; InBee gives the rig its colour back
// after a pause.
void ObstacleBeeController::OnEnable()
{
    WiredPiece::OnEnable();
    if (_profile->bee == BeeForm::FlyIn || _profile->bee == BeeForm::TwoTouches) {
        if (auto* rig = rigVisual.Get()) rig->SetColor({0, 0, 0, 0});
    }
}

// Connecting and disconnecting must take the same branch, so the profile's form may not change
// while the bee is wired.
void ObstacleBeeController::Wire(bool on)
{
    if (_profile->bee == BeeForm::FlyInToPlace) {
        Listen(_profile->channels.OnQuestFourthStart, this, &ObstacleBeeController::FlyToPlace, on);
        Listen(_profile->channels.OnBeeReady, this, &ObstacleBeeController::ReadyBee, on);
        return;
    }
    if (_profile->bee == BeeForm::TwoTouches) {
        Listen(_profile->channels.OnQuestThirdStart, this, &ObstacleBeeController::StartBee, on);
        // Gives back the ray blocking that the first touch took away, so the second touch can
        // land.
        Listen(_profile->channels.OnHole_1_Quest_3_Done, this, &ObstacleBeeController::Ready, on);
        return;
    }
    if (_profile->bee == BeeForm::FlyIn) Listen(_profile->channels.OnQuestThirdStart, this, &ObstacleBeeController::StartBee, on);
    else Listen(_profile->channels.OnQuestThirdStart, this, &ObstacleBeeController::ClickBee, on);
}

void ObstacleBeeController::Ready(engine::Transform*)
{
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(true);
}

void ObstacleBeeController::MoveBee()
{
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(false);
    // From here on OnPointerClick treats a click as the second touch.
    tap = true;
    engine::DOMoveX(GetTransform(), kAsideX, kAsideTime).SetLink(GetSceneObject());
}

void ObstacleBeeController::ClickBee()
{
    if (_profile->bee == BeeForm::FlyIn || _profile->bee == BeeForm::TwoTouches) {
        // A FlyIn bee ignores clicks until this is set, at the end of its flight.
        _arrived = true;
        if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState() && !idleAnimation.empty())
            rig->GetAnimationState()->SetAnimation(0, idleAnimation, true);
        if (auto* hint = _profile->channels.OnHelpClick) hint->Invoke();
    }
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(true);
}

// A 0 s move that leaves the bee where it is: the flight starts at the next tween update.
void ObstacleBeeController::StartBee()
{
    const float x = GetTransform()->Position().x;
    engine::Sequence::Create()
        .Append(engine::DOMoveX(GetTransform(), x, 0.0f).From(0.0f))
        .OnComplete([this] { StartRoutine(InBee()); })
        .SetLink(GetSceneObject());
}

engine::Routine ObstacleBeeController::InBee()
{
    if (auto* source = audioSource.Get()) source->Play();
    if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState() && !inAnimation.empty())
        rig->GetAnimationState()->SetAnimation(0, inAnimation, false);
    // The in animation is already running during this pause, so the bee appears in mid-motion:
    // after 0.3 s for TwoTouches, 0.1 s for FlyIn.
    co_await engine::WaitForSecondsRealtime{_profile->bee == BeeForm::TwoTouches ? kTwoTouchesPause : kShowPause};
    if (auto* rig = rigVisual.Get()) rig->SetColor({1, 1, 1, 1});
    // The bee's resting x is the flight's end, so it is read before From puts the start at 0: a
    // bee resting at x 3 flies from 0 to 3 in 2 s.
    const float x = GetTransform()->Position().x;
    engine::Sequence::Create()
        .Append(engine::DOMoveX(GetTransform(), x, kFlyIn).From(0.0f))
        .OnComplete([this] { ClickBee(); })
        .SetLink(GetSceneObject());
}

// Landing only switches to the idle animation; presses are let in separately, by ReadyBee.
void ObstacleBeeController::FlyToPlace()
{
    if (auto* source = audioSource.Get()) source->Play();
    if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState() && !inAnimation.empty())
        rig->GetAnimationState()->SetAnimation(0, inAnimation, false);
    engine::DOMove(GetTransform(), {kPlaceX, kPlaceY, 0}, kFlyIn)
        .OnComplete([this] {
            if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState() && !idleAnimation.empty())
                rig->GetAnimationState()->SetAnimation(0, idleAnimation, true);
        })
        .SetLink(GetSceneObject());
}

// Presses reach the bee only while its group blocks rays; without a group it always takes them.
void ObstacleBeeController::OnPointerDown(engine::PointerEventData&)
{
    if (_profile->bee != BeeForm::FlyInToPlace) return;
    // Out once: a second press would open the last bridge's task again.
    if (tap) return;
    tap = true;
    OutBee();
    const auto& c = _profile->channels;
    if (c.OnTaskFourthThree) c.OnTaskFourthThree->Invoke();
    if (c.OnHelpStop) c.OnHelpStop->Invoke();
}

void ObstacleBeeController::OnPointerClick(engine::PointerEventData&)
{
    // This form has already been handled on the finger's way down, so its click must not count
    // again.
    if (_profile->bee == BeeForm::FlyInToPlace) return;
    if (_profile->bee == BeeForm::TwoTouches) {
        const auto& c = _profile->channels;
        if (!tap) {
            if (c.OnTaskThirdTwo) c.OnTaskThirdTwo->Invoke();
            if (c.OnHelpStop) c.OnHelpStop->Invoke();
            MoveBee();
            return;
        }
        if (c.OnTaskThirdFour) c.OnTaskThirdFour->Invoke();
        if (c.OnHelpStop) c.OnHelpStop->Invoke();
        OutBee();
        return;
    }
    if (_profile->bee == BeeForm::FlyIn) {
        if (!_arrived) return;
        // Makes one arrival worth one click; another ClickBee would be needed to accept the next.
        _arrived = false;
        OutBee();
        NextQuest();
        return;
    }
    if (_profile->bee == BeeForm::Guarded) {
        if (click) return;
        // The bee channel is not raised here: OutBee does that when its turn completes.
        click = true;
        OutBee();
        return;
    }
    OutBee();
    NextQuest();
}

// Plays the leaving for each form; only the Guarded branch goes on to NextQuest by itself, the
// other forms leave that to the caller.
void ObstacleBeeController::OutBee()
{
    if (_profile->bee == BeeForm::FlyIn || _profile->bee == BeeForm::TwoTouches || _profile->bee == BeeForm::FlyInToPlace) {
        if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(false);
        if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState() && !outAnimation.empty())
            rig->GetAnimationState()->SetAnimation(0, outAnimation, false);
        if (auto* source = audioSource.Get()) {
            // Cuts off the arrival sound that InBee or FlyToPlace started on this same source.
            source->Stop();
            source->PlayOneShot(outBee);
        }
        return;
    }
    if (_profile->bee == BeeForm::Guarded) {
        engine::Sequence::Create()
            .Append(engine::DORotate(GetTransform(), {0, 0, 180}, 1.0f))
            .OnComplete([this] { NextQuest(); })
            .SetLink(GetSceneObject());
        if (auto* source = audioSource.Get()) source->PlayOneShot(outBee);
        return;
    }
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(false);
    engine::DORotate(GetTransform(), {0, 0, 180}, 1.0f);
    if (auto* source = audioSource.Get()) source->PlayOneShot(outBee);
}

void ObstacleBeeController::NextQuest()
{
    if (auto* channel = _profile->channels.OnFlyBee) channel->Invoke();
}

} // namespace GameContents::Quests
