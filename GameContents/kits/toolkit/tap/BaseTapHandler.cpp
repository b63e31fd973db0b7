/*
 * Turns one tap into feedback: the item's own check decides, then a right tap runs the item's
 * reaction, while a wrong one shakes it and may play a clip. The caller passes in `unblocking`,
 * which releases the module's tap lock. The handler hands it on to the reaction or the shake, or
 * returns false so that the caller frees the lock itself. Hints are held from a right tap until
 * its reaction reports back.
 */
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"

#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace GameContents::Toolkit {

void BaseTapHandler::RemoveTarget(BaseTapAction* gameAction)
{
    Context().hints.RemoveSingleTarget(gameAction->GetTransform());
    Context().hints.Wait(true);
}

void BaseTapHandler::EndOfAction(const Callback& unblocking)
{
    // The lock goes first, then the hints resume; without the second call they would stay held
    // after the reaction.
    if (unblocking) unblocking();
    Context().hints.Wait(false);
}

bool FeedbackTapHandler::Interaction(BaseTapAction* gameAction, Callback unblocking)
{
    ModuleContext& context = Context();
    const TapSettings& settings = context.Profile().tap;
    if (FreesLockAtOnce()) context.tap.blocked = false;
    else if (settings.pauseHintsOnTap) context.hints.Wait(true);
    if (gameAction->CheckTap()) {
        RemoveTarget(gameAction);
        RightEvent().Raise();
        // The reaction may outlast this handler. The callback then still runs `unblocking`, so the
        // lock is not left taken.
        engine::Ref<FeedbackTapHandler> self(this);
        gameAction->Tap([self, unblocking] {
            if (self) self->EndOfAction(unblocking);
            else if (unblocking) unblocking();
        });
        engine::Tweens::DelayedCall(0.01f, [self] {
            if (self) self->SetEnabled(false);
        }, false);
        return true;
    }
    WrongEvent().Raise();
    if (!_animationUtility) _animationUtility = std::make_unique<AnimationUtility>(ContextPtr(), this);
    // A standard item that frees the lock at once leaves its shake without the unlock.
    const bool freeNow = FreesLockAtOnce() || settings.wrongTapFreesLock;
    // A standard handler either frees the lock now and gives the shake no callback, or keeps it
    // until the shake ends. A multiple handler does both: it frees at once and still passes the
    // callback.
    const bool unlockAfterShake = FreesLockAtOnce() || !settings.wrongTapFreesLock;
    _animationUtility->WrongAnswer(answerType, gameAction->GetSceneObject(), animValue, duration, loops,
                                   unlockAfterShake ? unblocking : Callback());
    using WrongClip = TapSettings::WrongClip;
    switch (settings.wrongClip) {
    case WrongClip::Overlap: _wrongClipId = GameUtility::PlayAudioClip2D(context, wrong); break;
    case WrongClip::Restart:
        GameUtility::StopAudioClip2D(context, _wrongClipId);
        _wrongClipId = GameUtility::PlayAudioClip2D(context, wrong);
        break;
    case WrongClip::NoneWhileSounding:
        // Quick wrong taps on one item would pile its clip up; each item keeps its own.
        if (wrong && (_wrongClipId == kNoWrongClip || !GameUtility::IsAudioClipCodePlaying(context, _wrongClipId)))
            _wrongClipId = GameUtility::PlayAudioClip2D(context, wrong);
        break;
    }
    return !freeNow;
}

bool StandartTapHandler::Interaction(BaseTapAction* gameAction, Callback unblocking)
{
    if (Context().Profile().tap.handlerLogLine) engine::Log::Info("!!!!!!!!!!!!Interaction");
    return FeedbackTapHandler::Interaction(gameAction, std::move(unblocking));
}

} // namespace GameContents::Toolkit
