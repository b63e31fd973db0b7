/*
 * Speaks a voice on a press and stays unsubscribed until the clip's length has passed, so presses
 * in between don't reach it.
 */
#include "GameContents/kits/tappable_kit/RepeatVoice.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"

namespace GameContents::TappableKit {

RepeatVoice::RepeatVoice(engine::Behaviour* owner, std::function<engine::AudioClipPtr()> voice)
    : _owner(owner), _voice(std::move(voice))
{
}

void RepeatVoice::Join() { _press.Subscribe(); }

void RepeatVoice::Leave() { _press.Unsubscribe(); }

void RepeatVoice::OnHint()
{
    Leave();
    engine::AudioClipPtr clip = _voice ? _voice() : nullptr;
    if (auto* audio = AudioMng::Instance()) _owner->StartRoutine(audio->PlayVoice(clip, 1));
    // The wait runs on the owner: if that is destroyed first, the handler does not join again.
    _owner->StartRoutine(Waiter(clip));
}

engine::Routine RepeatVoice::Waiter(engine::AudioClipPtr clip)
{
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    Join();
}

} // namespace GameContents::TappableKit
