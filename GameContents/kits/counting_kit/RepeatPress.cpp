#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "protocol/GameEventManager.h"

namespace GameContents::CountingKit {

RepeatSubscription::~RepeatSubscription()
{
    if (_subscribed) Unsubscribe();
}

void RepeatSubscription::Subscribe()
{
    if (_subscribed) return;
    GameEventManager::OnButtonRepetitionClick().Add(_listener);
    _subscribed = true;
}

void RepeatSubscription::Unsubscribe()
{
    GameEventManager::OnButtonRepetitionClick().Remove(_listener);
    _subscribed = false;
}

engine::Routine PlayRepeatVoice(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip,
                                std::function<void()> heardAgain)
{
    if (auto* s = source.Get(); s && clip) s->PlayOneShot(clip);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    if (heardAgain) heardAgain();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

} // namespace GameContents::CountingKit
