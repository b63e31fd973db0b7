/*
 * Judges a tap on an item: a right one drops its hint target and runs the item's reaction, a wrong
 * one raises the wrong event, animates the item and plays a sound.
 */
#include "GameContents/toolkit/tap/BaseTapHandler.h"

#include "GameContents/toolkit/utilities/GameUtility.h"

#include "engine/tween/Tweens.h"

namespace GameContents::Toolkit {

// Pauses the hints for the length of the reaction; EndOfAction resumes them.
void BaseTapHandler::RemoveTarget(BaseTapAction* gameAction)
{
    Context().hints.RemoveSingleTarget(gameAction->GetTransform());
    Context().hints.Wait(true);
}

void BaseTapHandler::EndOfAction(const Callback& unblocking)
{
    if (unblocking) unblocking();
    Context().hints.Wait(false);
}

bool FeedbackTapHandler::Interaction(BaseTapAction* gameAction, Callback unblocking)
{
    ModuleContext& context = Context();
    if (FreesLockAtOnce()) context.tap.blocked = false;
    else context.hints.Wait(true);
    if (gameAction->CheckTap()) {
        RemoveTarget(gameAction);
        RightEvent().Raise();
        engine::Ref<FeedbackTapHandler> self(this);
        // The reaction may outlive this handler, so `unblocking` is called even when the handler
        // is gone; otherwise the lock would stay held.
        gameAction->Tap([self, unblocking] {
            if (self) self->EndOfAction(unblocking);
            else if (unblocking) unblocking();
        });
        // Switches the handler off shortly after the right tap, not while this call is still
        // running.
        engine::Tweens::DelayedCall(0.01f, [self] {
            if (self) self->SetEnabled(false);
        }, false);
        return true;
    }
    WrongEvent().Raise();
    if (!_animationUtility) _animationUtility = std::make_unique<AnimationUtility>(ContextPtr());
    _animationUtility->WrongAnswer(answerType, gameAction->GetSceneObject(), animValue, duration, loops, unblocking);
    GameUtility::PlayAudioClip2D(context, wrong);
    return !FreesLockAtOnce();
}

} // namespace GameContents::Toolkit
