/*
 * Plays the intro voice of a game in one of three ways and then completes the step. Init only
 * picks the routine from the profile and hands it to the caller to run. Each routine keeps a Ref
 * to the step and tests it after its waits, because the step can be destroyed while the routine
 * sleeps.
 */
#include "GameContents/kits/toolkit/steps/IntroElement.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Toolkit {

engine::Routine IntroElement::Init()
{
    switch (Context().Profile().helpers.intro) {
    case HelperSettings::Intro::QueueThenGoOn: return QueueThenGoOn();
    case HelperSettings::Intro::PlaysItself: return PlayItself();
    default: break;
    }
    return QueueAndWait();
}

engine::Routine IntroElement::QueueThenGoOn()
{
    engine::Ref<IntroElement> self(this);
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (!self) co_return;
    auto& play = Context().voice.ActionPlayMessage;
    // No callback is passed, so the delays alone decide when this form completes; waitWhilePlaying
    // goes where QueueAndWait passes blockWhilePlaying.
    if (!play.IsEmpty()) play.Raise(introAudio, waitWhilePlaying, nullptr);
    if (Waits(delayAfter)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayAfter)};
    if (self) Complete();
}

engine::Routine IntroElement::PlayItself()
{
    engine::Ref<IntroElement> self(this);
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (!self) co_return;
    GameEventManager::TriggerShowIconMegafone();
    ModuleContext& context = Context();
    // delayAfter plays no part in this form: without waitWhilePlaying the step completes right
    // after this call.
    const int id = GameUtility::PlayAudioClip2D(context, introAudio);
    if (waitWhilePlaying) {
        // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
        engine::WaitWhile awaited{[&context, id] { return GameUtility::IsAudioClipCodePlaying(context, id); }};
        co_await awaited;
    }
    if (!self) co_return;
    GameEventManager::TriggerHideIconMegafone();
    Complete();
}

engine::Routine IntroElement::QueueAndWait()
{
    engine::Ref<IntroElement> self(this);
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (!self) co_return;
    bool waitForQueue = waitEndOfAudio;
    auto& play = Context().voice.ActionPlayMessage;
    if (play.IsEmpty()) {
        // Without a voice queue nobody would ever call back: go on after the delays.
        engine::Log::Warning("IntroElement \"" + Name() + "\": no voice queue in the scene; the intro is not played");
        waitForQueue = false;
    } else if (!introAudio && !Context().Profile().voice.queueClipless) {
        // The queue drops an unset clip without calling back: go on after the delays.
        engine::Log::Warning("IntroElement \"" + Name() + "\": no intro clip; nothing is played");
        waitForQueue = false;
    } else {
        // Stays empty when waitEndOfAudio is off, and the delays complete the step instead.
        Callback done;
        if (waitEndOfAudio)
            done = [self] {
                if (self) self->Complete();
            };
        play.Raise(introAudio, blockWhilePlaying, done);
    }
    if (Waits(delayAfter)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayAfter)};
    // With a callback pending, completion is left to the queue even after delayAfter has passed.
    if (self && !waitForQueue) Complete();
}

void IntroElement::Complete()
{
    // A second completion would make the runner start another step while the next one is still
    // playing, so later calls, such as a repeated callback, do nothing.
    if (_completed) return;
    _completed = true;
    GameLogicElementBase::Complete();
}

} // namespace GameContents::Toolkit
