#include "GameContents/kits/tappable_kit/RepeatVoice.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"

#include "protocol/GameEventManager.h"

namespace GameContents::TappableKit {

namespace {
using Listener = engine::Delegate<>;
}

RepeatVoice::RepeatVoice(engine::Behaviour* owner, std::function<engine::AudioClipPtr()> voice)
    : _owner(owner), _voice(std::move(voice))
{
}

RepeatVoice::~RepeatVoice() { Leave(); }

void RepeatVoice::Join()
{
    GameEventManager::OnButtonRepetitionClick().Add(Listener::Bind(this, &RepeatVoice::OnHint));
    _joined = true;
}

void RepeatVoice::Leave()
{
    GameEventManager::OnButtonRepetitionClick().Remove(Listener::Bind(this, &RepeatVoice::OnHint));
    _joined = false;
}

void RepeatVoice::OnHint()
{
    Leave();
    engine::AudioClipPtr clip = _voice ? _voice() : nullptr;
    if (auto* audio = AudioMng::Instance()) _owner->StartRoutine(audio->PlayVoice(clip, 1));
    _owner->StartRoutine(Waiter(clip));
}

engine::Routine RepeatVoice::Waiter(engine::AudioClipPtr clip)
{
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    Join();
}

} // namespace GameContents::TappableKit
