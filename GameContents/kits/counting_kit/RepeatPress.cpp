/*
 * Keeps one listener on the hub's repeat button and runs a task voice with the megaphone over it,
 * handing the press back to the game when the voice ends.
 */
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "protocol/GameEventManager.h"

#include "engine/audio/SoundManager.h"

namespace GameContents::CountingKit {

RepeatSubscription::~RepeatSubscription()
{
    // A listener taken off earlier is not removed a second time.
    if (_subscribed) Unsubscribe();
}

void RepeatSubscription::Subscribe()
{
    // Removed first: it may still be there, and a second copy would answer one press twice.
    GameEventManager::OnButtonRepetitionClick().Remove(_listener);
    GameEventManager::OnButtonRepetitionClick().Add(_listener);
    _subscribed = true;
}

void RepeatSubscription::Unsubscribe()
{
    GameEventManager::OnButtonRepetitionClick().Remove(_listener);
    _subscribed = false;
}

engine::Routine SpeakTaskVoice(engine::AudioClipPtr clip, VoiceShow show, engine::Ref<engine::AudioSource> source,
                               std::function<void()> heardAgain)
{
    if (!clip && show.nothingWithoutClip) co_return;
    // A source that was given but has since been destroyed plays nothing and does not fall back to
    // the sound manager; the megaphone still shows.
    if (auto* s = source.Get(); s && clip) s->PlayOneShot(clip);
    else if (!source && !source.IsDestroyed() && clip) engine::SoundManager::PlaySound(clip);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    // Runs before the button is shown, so a game that subscribes here is listening by the time a
    // press is possible.
    if (heardAgain) heardAgain();
    GameEventManager::TriggerHideIconMegafone();
    if (show.repeatAfter) GameEventManager::TriggerShowButtonRepetition();
}

} // namespace GameContents::CountingKit
