/*
 * Awaits the intro voice, then starts the fisher and the hint checker; a repeat press speaks the
 * task clip, not the intro.
 */
#include "GameContents/Mirelune_tap_0d7ef856/FishingGameMng.h"

#include "GameContents/tappable_kit/AudioMng.h"

#include "protocol/GameEventManager.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_18 {

using TappableKit::AudioMng;

void GameMng::Start() { StartRoutine(Run()); }

void GameMng::OnDestroy() { GameEventManager::OnButtonRepetitionClick().Remove(this, &GameMng::OnHint); }

engine::Routine GameMng::Run()
{
    // Subscribed before the wait, so a press during the intro already starts the task voice.
    GameEventManager::OnButtonRepetitionClick().Add(this, &GameMng::OnHint);
    if (auto* audio = AudioMng::Instance()) co_await audio->PlayVoice(intro, 1);
    if (auto* f = fisher.Get()) f->StartFishing();
    // Tested apart from the fisher, so either one starts without the other.
    if (auto* checker = hintChecker.Get()) checker->StartHintCheck();
}

void GameMng::OnHint()
{
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(task, 1));
}

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_18
